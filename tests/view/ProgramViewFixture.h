#pragma once
// A window of the program on the real view, with the program's data in a temporary
// application folder; screenshots are saved for a person to look at.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qtview/Look.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "ui/App.h"

namespace viewtest {

class ProgramViewTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    qtview::QtHost host;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<qtview::View> view;
    std::vector<std::string> errors;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        std::filesystem::copy(KORVANE_ASSETS_DIR, folder.path().toStdString(),
                              std::filesystem::copy_options::recursive);
        app = std::make_unique<ui::App>(host, folder.path().toStdString());
        view = std::make_unique<qtview::View>(*app, host);
        host.setErrorReporter([this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override {
        view.reset();
        app.reset();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    // The window as it stands, saved under `name` in the screenshot folder.
    QImage shot(const ui::Form& form, const char* name) {
        QWidget* w = view->window(form);
        EXPECT_NE(w, nullptr);
        if (w == nullptr) return {};
        return shot(w, name);
    }
    // A widget as it stands (a window or a part of one), saved under `name`.
    static QImage shot(QWidget* w, const char* name) { return save(w->grab().toImage(), name); }
    // A picture, saved under `name` in the screenshot folder.
    static QImage save(const QImage& image, const char* name) {
        QDir().mkpath(KORVANE_SCREENSHOT_DIR);
        // A run at 200% keeps its own copies beside the normal ones: the two runs may
        // write at the same time.
        QString file = QString(KORVANE_SCREENSHOT_DIR) + "/" + name;
        if (image.devicePixelRatio() >= 2) file = qtview::highDensityPath(file);
        image.save(file);
        return image;
    }
    // The colour at a point given in twips of the window's client area.
    static QColor at(const QImage& image, double xTw, double yTw) {
        const double scale = image.devicePixelRatio();
        return image.pixelColor(int(xTw / 15 * scale), int(yTw / 15 * scale));
    }
};

}  // namespace viewtest
