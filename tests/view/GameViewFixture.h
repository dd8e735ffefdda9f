#pragma once
// The program's windows on the real view, over a fresh copy of the run folder's data.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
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

class GameViewFixture : public ::testing::Test {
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

    // Saves a window's picture among the screenshots, for a person to look at.
    static QImage save(QWidget* w, const QString& name) {
        QImage image = w->grab().toImage();
        QDir().mkpath(KORVANE_SCREENSHOT_DIR);
        image.save(QString(KORVANE_SCREENSHOT_DIR) + "/" + name);
        return image;
    }
};

}  // namespace viewtest
