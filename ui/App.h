#pragma once
// The application object: the Host, the timer scheduler, the random numbers and the
// single instance of every window, created on first use.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/Random.h"
#include "ui/Form.h"
#include "ui/Host.h"
#include "ui/Scheduler.h"

namespace ui {

class App {
public:
    // `folder` is the program's folder as the platform reports it.
    App(Host& host, std::string folder);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Host& host() const { return host_; }
    Scheduler& scheduler() { return scheduler_; }
    const std::string& folder() const { return folder_; }
    // A picture of a window's design, from the program's folder ("pictures/map.png").
    // A design picture that cannot be read leaves the control without one: the window
    // still works. The first such fault of the run is told in a message box, any later
    // one on the error stream.
    Picture designPicture(const std::string& relative);

    // The single instance of window class F, created (not loaded) on first use.
    template <class F>
    F& form() {
        auto it = forms_.find(std::type_index(typeid(F)));
        if (it == forms_.end()) {
            auto f = std::make_unique<F>(*this);
            F& ref = *f;
            forms_.emplace(std::type_index(typeid(F)), std::move(f));
            return ref;
        }
        return static_cast<F&>(*it->second);
    }
    // The instance if it was ever created, else null; never creates one.
    template <class F>
    F* existing() const {
        auto it = forms_.find(std::type_index(typeid(F)));
        return it == forms_.end() ? nullptr : static_cast<F*>(it->second.get());
    }

    // Program-wide state of type T (a game's module variables), one per application,
    // created zeroed on first use.
    template <class T>
    T& global() {
        auto& slot = globals_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Loaded windows, in the order they were loaded.
    const std::vector<Form*>& loadedForms() const { return loaded_; }
    std::uint64_t nextFrontStamp() { return ++frontCounter_; }

    // Random numbers: Randomize reseeds from the Host's clock; Rnd draws in [0, 1).
    void randomize();
    float rnd();
    common::Random& random() { return random_; }

    // Ends the program at once, without unload handlers.
    void end();
    bool ended() const { return ended_; }

    // Any change to any window, for the view to sync.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

private:
    friend class Form;
    void formLoaded(Form& f);
    void formUnloaded(Form& f);

    Host& host_;
    std::string folder_;
    Scheduler scheduler_;
    common::Random random_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> forms_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> globals_;
    std::vector<Form*> loaded_;
    std::uint64_t frontCounter_ = 0;
    std::uint64_t revision_ = 0;
    bool ended_ = false;
    bool pictureFaultTold_ = false;
};

}  // namespace ui
