/*
 * Gives each view test a Qt host, an application model over the system temp folder and a view
 * joining them. Errors the host reports are collected and fail the test at teardown, quoting the
 * first. The helpers show the TestWindow through the host's dispatch, find its controls and their
 * widgets by name, and run pending deletions.
 */
#pragma once
// A real host, application and view around the test window, shown at its design place.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "tests/view/EventWait.h"
#include "tests/view/TestWindow.h"
#include "ui/App.h"

namespace viewtest {

class ViewFixture : public ::testing::Test {
protected:
    qtview::QtHost host;
    // Declared after host and before view, because members are built in declaration order and view
    // takes both app and host.
    ui::App app{host, QDir::tempPath().toStdString()};
    qtview::View view{app, host};
    std::vector<std::string> errors;

    void SetUp() override {
        host.setErrorReporter([this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    TestWindow& shown() {
        TestWindow& w = app.form<TestWindow>();
        host.dispatch([&] { w.show(); });
        return w;
    }
    ui::Control& ctl(const char* name) { return app.form<TestWindow>().control(name); }
    template <class W>
    W* widgetOf(const char* name) {
        // Null when the view has no widget for the control or the widget is of another type.
        return dynamic_cast<W*>(view.widget(ctl(name)));
    }
    QWidget* window() { return view.window(app.form<TestWindow>()); }

    // Delivers posted DeferredDelete events at once, so objects queued with deleteLater are gone
    // before the test looks for them.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace viewtest
