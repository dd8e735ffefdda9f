#pragma once
// The game on the real view, in a fresh copy of the program's folder, with screenshots
// written for a person to look at.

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

#include "game/Korvane.h"
#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "ui/App.h"

namespace viewtest {

class GameViewTest : public ::testing::Test {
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
    game::Korvane& korvane() { return app->form<game::Korvane>(); }

    // Saves `image` under the screenshot folder and hands it back.
    static QImage save(const QImage& image, const char* name) {
        QDir().mkpath(KORVANE_SCREENSHOT_DIR);
        image.save(QString(KORVANE_SCREENSHOT_DIR) + "/" + name);
        return image;
    }
    QImage shot(const ui::Form& form, const char* name) {
        QWidget* w = view->window(form);
        EXPECT_NE(w, nullptr);
        return w == nullptr ? QImage() : save(w->grab().toImage(), name);
    }
    QImage shot(const char* name) { return shot(korvane(), name); }
    // The colour at a point given in twips of the window's client area.
    static QColor at(const QImage& image, int xTw, int yTw) {
        const double scale = image.devicePixelRatio();
        return image.pixelColor(int(xTw / 15 * scale), int(yTw / 15 * scale));
    }
};

}  // namespace viewtest
