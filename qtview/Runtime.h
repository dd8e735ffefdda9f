#pragma once
// Running the program on Qt.
//
// The host must exist before the application object (ui::App takes it in its
// constructor), and the view needs both. Either own the three yourself:
//
//     QApplication qa(argc, argv);
//     qtview::QtHost host;
//     ui::App app(host, folder);
//     qtview::View view(app, host);      // attaches itself to the host
//     host.dispatch([&] { app.form<Korvane>().show(); });
//     return host.exec();
//
// or let a Runtime own them in that order:
//
//     QApplication qa(argc, argv);
//     qtview::Runtime rt(folder);
//     rt.host().dispatch([&] { rt.app().form<Korvane>().show(); });
//     return rt.exec();
//
// Showing the start-up window through dispatch() runs its Form_Load as an event of the
// program: an error in it is reported like any handler's (a plain show() works too, but
// lets such an error escape to the caller).
//
// exec() shows the loaded windows, runs the event loop and returns when the program
// ends: a handler called App::end(), or the last loaded window was unloaded. Objects are
// destroyed view first, then the application (its windows and timers), then the host.

#include <string>

#include "qtview/QtHost.h"
#include "qtview/View.h"
#include "ui/App.h"

namespace qtview {

class Runtime {
public:
    explicit Runtime(std::string folder) : app_(host_, std::move(folder)), view_(app_, host_) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    QtHost& host() { return host_; }
    ui::App& app() { return app_; }
    View& view() { return view_; }
    int exec() { return host_.exec(); }

private:
    QtHost host_;
    ui::App app_;
    View view_;
};

}  // namespace qtview
