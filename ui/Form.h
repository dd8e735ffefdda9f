#pragma once
// A window: a container control with its design data, loaded and unloaded as a whole.
// Each window class is a single instance held by the App; unloading destroys its
// controls, control-array copies and timers but keeps the object and its fields.

#include <map>
#include <set>
#include <string>

#include "ui/Control.h"

namespace ui {

class App;

enum class UnloadMode { FormControlMenu = 0, FromCode = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4, Owner = 5 };
enum class FormBorder { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// Outer frame of a window around its client area, in twips. The screen positions the
// windows compute use outer sizes; these fixed amounts keep them the same everywhere.
constexpr float FrameWidthTw = 120;   // 4 pixels on each side
constexpr float FrameHeightTw = 510;  // title bar of 26 pixels plus the two borders

class Form : public Control {
public:
    Form(App& app, std::string name);
    ~Form() override;

    App& app() const { return app_; }

    // ---- life cycle ----
    bool isLoaded() const { return loaded_; }
    // Builds the controls from the design data, wires the events and runs Form_Load.
    void load();
    // Runs Form_QueryUnload and, unless it cancels, Form_Unload; then destroys the
    // controls. Returns false when a handler cancelled. Does nothing when not loaded.
    bool unload(UnloadMode mode = UnloadMode::FromCode);
    // Loads when needed, shows modeless and brings the window to the front.
    void show();
    void hide();
    std::uint64_t frontStamp() const { return frontStamp_; }
    std::uint64_t loadGeneration() const { return generation_; }

    // ---- window appearance (design) ----
    void setClientSizeTw(float w, float h);
    FormBorder border() const { return border_; }
    void setBorder(FormBorder b) { border_ = b; markDirty(); }
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool v) { maxButton_ = v; markDirty(); }
    bool minButton() const { return minButton_; }
    void setMinButton(bool v) { minButton_ = v; markDirty(); }
    const Picture& icon() const { return icon_; }
    void setIcon(const Picture& p) { icon_ = p; markDirty(); }

    // ---- controls ----
    // Adds a design control to `parent` (this form or one of its containers).
    Control& add(Kind kind, const std::string& name, Control& parent, int index = -1);
    Control& add(Kind kind, const std::string& name) { return add(kind, name, *this); }
    // Looks up a control; throws Error naming it when the window is not loaded or the
    // control (or the copy) does not exist.
    Control& control(const std::string& name);
    Control& element(const std::string& name, int index);
    bool hasElement(const std::string& name, int index) const;
    // Control arrays: a copy i takes element 0's design properties and events, in the
    // same container, hidden. Loading an existing copy or unloading a missing one (or
    // element 0) is an Error.
    Control& loadCopy(const std::string& name, int index);
    void unloadCopy(const std::string& name, int index);

    // Pops up a menu at (x, y) in this window's own scale.
    void popupMenu(Control& menu, float x, float y);

    // Structural changes (controls added or removed) for the view.
    std::uint64_t structureRevision() const { return structureRev_; }
    std::uint64_t nextRevision() { return ++revisionCounter_; }

protected:
    // The window's design data: every control with its design values.
    virtual void design() = 0;
    // Connects the controls' events to the window's handlers.
    virtual void wire() {}
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}

private:
    void destroyControls();
    static std::string key(const std::string& name, int index);

    App& app_;
    bool loaded_ = false;
    bool loading_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t frontStamp_ = 0;
    std::uint64_t structureRev_ = 0;
    std::uint64_t revisionCounter_ = 0;
    std::map<std::string, Control*> byKey_;
    std::set<std::string> copies_;  // control-array elements loaded at run time
    FormBorder border_ = FormBorder::FixedSingle;
    bool maxButton_ = false;
    bool minButton_ = true;
    Picture icon_;

    friend class Control;
};

// A window's named reference to one of its controls, resolved on use. Using it while
// the window is unloaded raises an Error naming the control.
class Ref {
public:
    Ref(Form* form, const char* name) : form_(form), name_(name) {}
    Control* operator->() const { return &get(); }
    Control& operator*() const { return get(); }
    Control& get() const;
    const char* name() const { return name_; }

private:
    Form* form_;
    const char* name_;
    mutable Control* cached_ = nullptr;
    mutable std::uint64_t generation_ = 0;
};

// A window's reference to a control array.
class ArrayRef {
public:
    ArrayRef(Form* form, const char* name) : form_(form), name_(name) {}
    Control& operator[](int index) const { return form_->element(name_, index); }
    Control& load(int index) const { return form_->loadCopy(name_, index); }
    void unload(int index) const { form_->unloadCopy(name_, index); }
    bool exists(int index) const { return form_->hasElement(name_, index); }
    const char* name() const { return name_; }

private:
    Form* form_;
    const char* name_;
};

}  // namespace ui
