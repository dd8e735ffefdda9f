#include "ui/App.h"

#include <algorithm>
#include <iostream>

#include "common/AppPath.h"

namespace ui {

App::App(Host& host, std::string folder) : host_(host), folder_(std::move(folder)), scheduler_(host) {}

App::~App() {
    // Windows go before the scheduler their timers are registered with.
    loaded_.clear();
    forms_.clear();
}

void App::formLoaded(Form& f) { loaded_.push_back(&f); }

void App::formUnloaded(Form& f) { loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &f), loaded_.end()); }

Picture App::designPicture(const std::string& relative) {
    const std::string path = common::appFile(folder_, relative);
    try {
        return loadPicture(path);
    } catch (const FileError& e) {
        // A missing or damaged pictures folder fails dozens of pictures at once: the
        // player is told of the first, once per run; the others go to the error stream.
        if (pictureFaultTold_) {
            std::cerr << "korvane: design picture " << e.what() << "\n";
        } else {
            pictureFaultTold_ = true;
            host_.msgBox("Pictures of the windows cannot be loaded: " + path + ": " + e.fault() +
                             ".\r\nThe program goes on without the pictures it cannot load.",
                         mb::OKOnly + mb::Exclamation, "Korvane");
        }
        return {};
    }
}

void App::randomize() { random_.reseed(host_.clockSeed()); }

float App::rnd() { return random_.next(); }

void App::end() {
    ended_ = true;
    scheduler_.stopAll();
    host_.endProgram();
}

}  // namespace ui
