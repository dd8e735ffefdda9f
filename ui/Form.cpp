/*
 * Runs a window's life cycle and keeps a registry of its controls. load() runs design() and then
 * wire(), destroys a partly built tree if either throws, and then tells the application and runs
 * Form_Load. byKey_ maps "name" or "name(index)" to each control, which children_ owns. copies_
 * marks the elements loaded at run time, the only ones unloadCopy accepts. structureRev_ counts
 * changes to the tree, and generation_ counts loads so that Ref drops pointers from an earlier
 * load.
 */
#include "ui/Form.h"

#include "ui/App.h"

namespace ui {

// A window starts hidden; only show() makes it visible.
Form::Form(App& app, std::string name) : Control(Kind::Form, std::move(name), -1, this, nullptr), app_(app) {
    setVisible(false);
    setBackColor(sys::ButtonFace);
}

Form::~Form() {
    // Timers unregister from the scheduler as their controls are destroyed.
    byKey_.clear();
    children_.clear();
}

// Index 3 of "Line10" gives "Line10(3)"; a negative index gives the bare name.
std::string Form::key(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

// loading_ stops a nested load from within design() or wire(). generation_ is raised before design
// so that Refs cached in an earlier load fetch again.
void Form::load() {
    if (loaded_ || loading_) return;
    loading_ = true;
    ++generation_;
    try {
        design();
        wire();
    } catch (...) {
        loading_ = false;
        destroyControls();
        throw;
    }
    loading_ = false;
    loaded_ = true;
    ++structureRev_;
    app_.formLoaded(*this);
    markDirty();
    Form_Load();
}

// Either handler may set cancel or unload the window itself. After each one, the method stops and
// reports true only when the window is already unloaded. A nested unload inside Form_QueryUnload
// therefore destroys the controls once, and the outer call returns true without doing it again.
bool Form::unload(UnloadMode mode) {
    if (!loaded_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0 || !loaded_) return loaded_ == false;
    Form_Unload(cancel);
    if (cancel != 0 || !loaded_) return loaded_ == false;
    destroyControls();
    loaded_ = false;
    setVisible(false);
    app_.formUnloaded(*this);
    return true;
}

// The registries are cleared before children_ so that they never hold pointers to destroyed
// controls.
void Form::destroyControls() {
    byKey_.clear();
    copies_.clear();
    children_.clear();
    points_.clear();
    ++structureRev_;
    markDirty();
}

// Form_Load may unload the window, so loaded_ is checked again after load().
void Form::show() {
    load();
    if (!loaded_) return;
    setVisible(true);
    frontStamp_ = app_.nextFrontStamp();
    markDirty();
}

void Form::hide() {
    if (loaded_) setVisible(false);
}

// The window's own size is its client size plus the frame constants.
void Form::setClientSizeTw(float w, float h) {
    setClientTw(w, h);
    setGeometryTw(leftTw(), topTw(), w + FrameWidthTw, h + FrameHeightTw);
}

Control& Form::add(Kind kind, const std::string& name, Control& parent, int index) {
    if (kind == Kind::Form) throw Error(this->name() + ": a window cannot hold a window");
    if (&parent.form() != this) throw Error(this->name() + "." + name + ": its container belongs to another window");
    // A menu is no container, yet a menu may hold menu items.
    if (!parent.isContainer() && !(kind == Kind::Menu && parent.kind() == Kind::Menu))
        throw Error(this->name() + "." + name + ": " + parent.displayName() + " cannot hold controls");
    const std::string k = key(name, index);
    if (byKey_.count(k) != 0) throw Error(this->name() + "." + k + ": the name is already in use");
    Control& c = parent.adopt(std::make_unique<Control>(kind, name, index, this, &parent));
    byKey_.emplace(k, &c);
    ++structureRev_;
    return c;
}

Control& Form::control(const std::string& name) {
    // Lookups are allowed while loading, so design() and wire() can reach controls.
    if (!loaded_ && !loading_)
        throw Error(this->name() + "." + name + ": the window " + this->name() + " is not loaded");
    auto it = byKey_.find(name);
    if (it == byKey_.end()) throw Error(this->name() + "." + name + ": no such control");
    return *it->second;
}

Control& Form::element(const std::string& name, int index) {
    if (!loaded_ && !loading_)
        throw Error(this->name() + "." + key(name, index) + ": the window " + this->name() + " is not loaded");
    auto it = byKey_.find(key(name, index));
    if (it == byKey_.end())
        throw Error(this->name() + "." + key(name, index) + ": control array element does not exist");
    return *it->second;
}

bool Form::hasElement(const std::string& name, int index) const { return byKey_.count(key(name, index)) != 0; }

Control& Form::loadCopy(const std::string& name, int index) {
    // Element 0 must exist, and the copy goes into its container with its design values, hidden.
    Control& first = element(name, 0);
    if (index <= 0 || index > 32767)
        throw Error(this->name() + "." + key(name, index) + ": invalid control array index");
    const std::string k = key(name, index);
    if (byKey_.count(k) != 0) throw Error(this->name() + "." + k + ": control array element already loaded");
    Control& parent = *first.parent();
    Control& c = parent.adopt(std::make_unique<Control>(first.kind(), name, index, this, &parent));
    first.copyDesignTo(c);
    c.setVisible(false);
    byKey_.emplace(k, &c);
    copies_.insert(k);
    ++structureRev_;
    return c;
}

void Form::unloadCopy(const std::string& name, int index) {
    const std::string k = key(name, index);
    if (!loaded_) throw Error(this->name() + "." + k + ": the window " + this->name() + " is not loaded");
    auto it = byKey_.find(k);
    if (it == byKey_.end()) throw Error(this->name() + "." + k + ": control array element does not exist");
    if (copies_.count(k) == 0) throw Error(this->name() + "." + k + ": cannot unload a control made at design time");
    Control* c = it->second;
    // The entry leaves both registries before release() destroys the control.
    byKey_.erase(it);
    copies_.erase(k);
    c->parent()->release(*c);  // destroyed here
    ++structureRev_;
    markDirty();
}

void Form::popupMenu(Control& menu, float x, float y) {
    if (menu.kind() != Kind::Menu) throw Error(menu.displayName() + ": not a menu");
    // x and y are in this window's units, converted to twips for the host.
    app_.host().popupMenu(*this, menu, toTwX(x), toTwY(y));
}

Control& Ref::get() const {
    // A pointer is fetched again after a reload, when generation_ differs. If the window is not
    // loaded, control() throws.
    if (cached_ == nullptr || generation_ != form_->loadGeneration() || !form_->isLoaded()) {
        cached_ = &form_->control(name_);
        generation_ = form_->loadGeneration();
    }
    return *cached_;
}

}  // namespace ui
