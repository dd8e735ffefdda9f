#include "ui/Control.h"

#include <algorithm>
#include <utility>

#include "common/Utf8.h"
#include "ui/App.h"
#include "ui/Form.h"

namespace ui {

namespace {
// Inset of a bordered picture box's client area on each side (a 2-pixel 3-D border).
constexpr float PictureBorderInsetTw = 30;

std::shared_ptr<const RichDocument> emptyDocument() {
    static const auto doc = std::make_shared<const RichDocument>();
    return doc;
}
}  // namespace

Control::Control(Kind kind, std::string name, int index, Form* form, Control* parent)
    : kind_(kind), name_(std::move(name)), index_(index), form_(form), parent_(parent),
      document_(emptyDocument()) {
    switch (kind_) {
    case Kind::Label:
        backStyle_ = BackStyle::Opaque;
        borderStyle_ = BorderStyle::Transparent;
        break;
    case Kind::Line:
        borderColor_ = sys::WindowText;
        break;
    case Kind::Shape:
        borderColor_ = sys::WindowText;
        backStyle_ = BackStyle::Transparent;
        break;
    case Kind::Image:
        borderStyle_ = BorderStyle::Transparent;
        break;
    case Kind::PictureBox:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::RichTextBox:
        backColor_ = sys::WindowBackground;
        foreColor_ = sys::WindowText;
        break;
    case Kind::Timer:
        break;
    default:
        break;
    }
    if (kind_ == Kind::Timer && form_ != nullptr) form_->app().scheduler().add(*this);
}

Control::~Control() {
    if (kind_ == Kind::Timer && form_ != nullptr) form_->app().scheduler().remove(*this);
}

std::string Control::displayName() const {
    std::string n;
    if (form_ != nullptr && form_ != this) n = form_->name() + ".";
    n += name_;
    if (index_ >= 0) {
        // Appended piece by piece: GCC 12 at -O3 takes "(" + std::to_string(...) for an
        // overlapping copy (-Wrestrict).
        n += '(';
        n += std::to_string(index_);
        n += ')';
    }
    return n;
}

Form& Control::form() const { return *form_; }

void Control::checkAlive() const {
    if (form_ != nullptr && form_ != this && !form_->isLoaded() && !form_->loading_)
        throw Error(displayName() + ": the window " + form_->name() + " is not loaded");
}

void Control::markDirty() {
    if (form_ == nullptr) return;
    revision_ = form_->nextRevision();
    form_->app().touch();
}

// ---- geometry ----

float Control::left() const { return parent_ ? float(parent_->fromTwX(left_)) : left_; }
float Control::top() const { return parent_ ? float(parent_->fromTwY(top_)) : top_; }
float Control::width() const { return parent_ ? float(parent_->fromTwX(width_)) : width_; }
float Control::height() const { return parent_ ? float(parent_->fromTwY(height_)) : height_; }
float Control::x1() const { return parent_ ? float(parent_->fromTwX(x1_)) : x1_; }
float Control::y1() const { return parent_ ? float(parent_->fromTwY(y1_)) : y1_; }
float Control::x2() const { return parent_ ? float(parent_->fromTwX(x2_)) : x2_; }
float Control::y2() const { return parent_ ? float(parent_->fromTwY(y2_)) : y2_; }

void Control::setLeft(float v) { checkAlive(); assign(left_, parent_ ? parent_->toTwX(v) : v); }
void Control::setTop(float v) { checkAlive(); assign(top_, parent_ ? parent_->toTwY(v) : v); }
void Control::setWidth(float v) {
    checkAlive();
    if (v < 0) throw Error(displayName() + ".Width: invalid property value " + std::to_string(v));
    assign(width_, parent_ ? parent_->toTwX(v) : v);
    if (kind_ == Kind::Form) clientW_ = std::max(0.0f, v - FrameWidthTw);  // outer size of a window
}
void Control::setHeight(float v) {
    checkAlive();
    if (v < 0) throw Error(displayName() + ".Height: invalid property value " + std::to_string(v));
    assign(height_, parent_ ? parent_->toTwY(v) : v);
    if (kind_ == Kind::Form) clientH_ = std::max(0.0f, v - FrameHeightTw);
}
void Control::move(float l, float t) {
    setLeft(l);
    setTop(t);
}
void Control::move(float l, float t, float w, float h) {
    setLeft(l);
    setTop(t);
    setWidth(w);
    setHeight(h);
}
void Control::setX1(float v) { checkAlive(); assign(x1_, parent_ ? parent_->toTwX(v) : v); }
void Control::setY1(float v) { checkAlive(); assign(y1_, parent_ ? parent_->toTwY(v) : v); }
void Control::setX2(float v) { checkAlive(); assign(x2_, parent_ ? parent_->toTwX(v) : v); }
void Control::setY2(float v) { checkAlive(); assign(y2_, parent_ ? parent_->toTwY(v) : v); }

void Control::setGeometryTw(float l, float t, float w, float h) {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    markDirty();
}
void Control::setLineTw(float ax, float ay, float bx, float by) {
    x1_ = ax;
    y1_ = ay;
    x2_ = bx;
    y2_ = by;
    markDirty();
}

// ---- container ----

float Control::clientWidthTw() const {
    if (kind_ == Kind::Form) return clientW_;
    if (kind_ == Kind::PictureBox && borderStyle_ != BorderStyle::Transparent)
        return std::max(0.0f, width_ - 2 * PictureBorderInsetTw);
    return width_;
}
float Control::clientHeightTw() const {
    if (kind_ == Kind::Form) return clientH_;
    if (kind_ == Kind::PictureBox && borderStyle_ != BorderStyle::Transparent)
        return std::max(0.0f, height_ - 2 * PictureBorderInsetTw);
    return height_;
}
void Control::setClientTw(float w, float h) {
    clientW_ = w;
    clientH_ = h;
    markDirty();
}
float Control::scaleWidth() const { return scaleW_ > 0 ? scaleW_ : clientWidthTw(); }
float Control::scaleHeight() const { return scaleH_ > 0 ? scaleH_ : clientHeightTw(); }
void Control::setScaleWidth(float v) {
    checkAlive();
    if (!(v > 0)) throw Error(displayName() + ".ScaleWidth: invalid property value " + std::to_string(v));
    assign(scaleW_, v);
}
void Control::setScaleHeight(float v) {
    checkAlive();
    if (!(v > 0)) throw Error(displayName() + ".ScaleHeight: invalid property value " + std::to_string(v));
    assign(scaleH_, v);
}
void Control::resetScale() {
    checkAlive();
    assign(scaleW_, 0.0f);
    assign(scaleH_, 0.0f);
}
float Control::toTwX(double units) const {
    return scaleW_ > 0 ? float(units * clientWidthTw() / scaleW_) : float(units);
}
float Control::toTwY(double units) const {
    return scaleH_ > 0 ? float(units * clientHeightTw() / scaleH_) : float(units);
}
double Control::fromTwX(float tw) const {
    return scaleW_ > 0 ? double(tw) * scaleW_ / clientWidthTw() : double(tw);
}
double Control::fromTwY(float tw) const {
    return scaleH_ > 0 ? double(tw) * scaleH_ / clientHeightTw() : double(tw);
}
void Control::pset(float x, float y, Colour colour) {
    checkAlive();
    if (!isContainer()) throw Error(displayName() + ": cannot plot points on a " + kindName(kind_));
    points_.push_back({toTwX(x), toTwY(y), colour, drawWidth_});
    markDirty();
}
void Control::cls() {
    checkAlive();
    if (points_.empty()) return;
    points_.clear();
    markDirty();
}
void Control::setDrawWidth(float v) {
    checkAlive();
    if (!(v >= 1)) throw Error(displayName() + ".DrawWidth: invalid property value " + std::to_string(v));
    drawWidth_ = v;  // affects later points only: nothing to redraw
}

// ---- appearance ----

void Control::setVisible(bool v) { checkAlive(); assign(visible_, v); }
void Control::setEnabled(bool v) {
    checkAlive();
    assign(enabled_, v);
    if (kind_ == Kind::Timer) timerSettingsChanged();
}
void Control::setCaption(const std::string& v) { checkAlive(); assign(caption_, v); }
void Control::setBackColor(Colour c) { checkAlive(); assign(backColor_, c); }
void Control::setForeColor(Colour c) { checkAlive(); assign(foreColor_, c); }
void Control::setFillColor(Colour c) { checkAlive(); assign(fillColor_, c); }
void Control::setBorderColor(Colour c) { checkAlive(); assign(borderColor_, c); }
void Control::setFillStyle(FillStyle s) { checkAlive(); assign(fillStyle_, s); }
void Control::setBackStyle(BackStyle s) { checkAlive(); assign(backStyle_, s); }
void Control::setBorderStyle(BorderStyle s) { checkAlive(); assign(borderStyle_, s); }
void Control::setBorderWidth(float v) {
    checkAlive();
    if (!(v >= 1)) throw Error(displayName() + ".BorderWidth: invalid property value " + std::to_string(v));
    assign(borderWidth_, v);
}
void Control::setShape(ShapeType s) { checkAlive(); assign(shape_, s); }
void Control::setAlignment(Alignment a) { checkAlive(); assign(alignment_, a); }
void Control::setFont(const Font& f) { checkAlive(); assign(font_, f); }
void Control::setPicture(const Picture& p) { checkAlive(); assign(picture_, p); }
void Control::setDisabledPicture(const Picture& p) { checkAlive(); assign(disabledPicture_, p); }
void Control::setStretch(bool v) { checkAlive(); assign(stretch_, v); }

// ---- bars and slider ----

void Control::setValue(int v) {
    checkAlive();
    const int lo = std::min(min_, max_);
    const int hi = std::max(min_, max_);
    if (v < lo || v > hi)
        throw Error(displayName() + ".Value: invalid property value " + std::to_string(v) + " (allowed " +
                    std::to_string(min_) + " to " + std::to_string(max_) + ")");
    if (v == value_) return;
    value_ = v;
    markDirty();
    raise(onChange);
}
void Control::setRange(int mn, int mx) {
    checkAlive();
    min_ = mn;
    max_ = mx;
    value_ = std::clamp(value_, std::min(mn, mx), std::max(mn, mx));
    markDirty();
}
void Control::setChanges(int small, int large) {
    checkAlive();
    smallChange_ = small;
    largeChange_ = large;
    markDirty();
}
void Control::userSetValue(int v) {
    setValue(std::clamp(v, std::min(min_, max_), std::max(min_, max_)));
}
void Control::userStep(int steps, bool page) {
    const long delta = long(page ? largeChange_ : smallChange_) * steps;
    const long target = max_ >= min_ ? long(value_) + delta : long(value_) - delta;
    userSetValue(int(std::clamp<long>(target, std::min(min_, max_), std::max(min_, max_))));
}

// ---- text ----

void Control::setText(const std::string& v) { changeText(v); }
bool Control::changeText(const std::string& v) {
    checkAlive();
    if (v == text_) return true;
    text_ = v;
    const int n = common::utf8Length(text_);
    selStart_ = std::min(selStart_, n);
    selLength_ = std::min(selLength_, n - selStart_);
    markDirty();
    return kind_ != Kind::TextBox || raise(onChange);
}
void Control::setSelStart(int v) {
    checkAlive();
    const int n = common::utf8Length(text_);
    assign(selStart_, std::clamp(v, 0, n));
    assign(selLength_, 0);
}
void Control::setSelLength(int v) {
    checkAlive();
    const int n = common::utf8Length(text_);
    assign(selLength_, std::clamp(v, 0, n - selStart_));
}
std::string Control::selText() const {
    const std::size_t a = common::utf8Offset(text_, selStart_);
    const std::size_t b = common::utf8Offset(text_, selStart_ + selLength_);
    return text_.substr(a, b - a);
}
void Control::userSelect(int start, int length) {
    const int n = common::utf8Length(text_);
    const int s = std::clamp(start, 0, n);
    const int l = std::clamp(length, 0, n - s);
    if (s == selStart_ && l == selLength_) return;
    selStart_ = s;
    selLength_ = l;
    markDirty();
    raise(onSelChange);
}
void Control::setTextRTF(const std::string& rtf) {
    checkAlive();
    rtf_ = rtf;
    document_ = std::make_shared<const RichDocument>(parseRtf(rtf));
    text_ = document_->plainText();
    selStart_ = 0;
    selLength_ = 0;
    markDirty();
}
void Control::addItem(const std::string& item) {
    checkAlive();
    items_.push_back(item);
    markDirty();
}
void Control::removeItem(int i) {
    checkAlive();
    if (i < 0 || i >= int(items_.size()))
        throw Error(displayName() + ".RemoveItem: invalid index " + std::to_string(i));
    items_.erase(items_.begin() + i);
    if (listIndex_ >= int(items_.size())) listIndex_ = -1;
    markDirty();
}
void Control::clearItems() {
    checkAlive();
    items_.clear();
    listIndex_ = -1;
    markDirty();
}
const std::string& Control::list(int i) const {
    static const std::string none;
    return i >= 0 && i < int(items_.size()) ? items_[std::size_t(i)] : none;
}
void Control::setListIndex(int i) {
    checkAlive();
    if (i < -1 || i >= int(items_.size()))
        throw Error(displayName() + ".ListIndex: invalid property value " + std::to_string(i));
    assign(listIndex_, i);
}
void Control::userKeyPress(int keyAscii) {
    int key = keyAscii;
    if (!raise(onKeyPress, key) || key == 0) return;
    const std::size_t a = common::utf8Offset(text_, selStart_);
    const std::size_t b = common::utf8Offset(text_, selStart_ + selLength_);
    std::string t = text_;
    int caret = selStart_;
    if (key == 8) {
        if (a != b) {
            t.erase(a, b - a);
        } else if (selStart_ > 0) {
            const std::size_t p = common::utf8Offset(text_, selStart_ - 1);
            t.erase(p, a - p);
            --caret;
        }
    } else if (key >= 32) {
        std::string typed;
        common::appendUtf8(typed, char32_t(key));
        t.replace(a, b - a, typed);
        ++caret;
    } else {
        return;  // Enter and other control keys do not edit a single-line box
    }
    selLength_ = 0;
    selStart_ = 0;
    if (!changeText(t)) return;
    selStart_ = caret;
    markDirty();
}

void Control::userEdit(const std::string& text, int start, int length) {
    if (!changeText(text)) return;
    setSelStart(start);
    setSelLength(length);
}

// ---- timer ----

void Control::setInterval(int ms) {
    checkAlive();
    if (ms < 0 || ms > 65535)
        throw Error(displayName() + ".Interval: invalid property value " + std::to_string(ms));
    assign(interval_, ms);
    if (kind_ == Kind::Timer) timerSettingsChanged();
}
void Control::timerSettingsChanged() {
    if (form_ != nullptr) form_->app().scheduler().restart(*this);
}

void Control::userClick() {
    if (enabled_) raise(onClick);
}
void Control::userMouseMove(int button, int shift, float x, float y) { raise(onMouseMove, button, shift, x, y); }
void Control::userMouseDown(int button, int shift, float x, float y) { raise(onMouseDown, button, shift, x, y); }
void Control::tick() { raise(onTimer); }

void Control::bringToFront() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    if (it == siblings.end() || it + 1 == siblings.end()) return;
    std::rotate(it, it + 1, siblings.end());
    parent_->markDirty();
    markDirty();
}

// ---- tree ----

Control& Control::adopt(std::unique_ptr<Control> child) {
    Control& ref = *child;
    children_.push_back(std::move(child));
    markDirty();
    return ref;
}
std::unique_ptr<Control> Control::release(Control& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    markDirty();
    return owned;
}

void Control::copyDesignTo(Control& c) const {
    c.left_ = left_;
    c.top_ = top_;
    c.width_ = width_;
    c.height_ = height_;
    c.x1_ = x1_;
    c.y1_ = y1_;
    c.x2_ = x2_;
    c.y2_ = y2_;
    c.scaleW_ = scaleW_;
    c.scaleH_ = scaleH_;
    c.drawWidth_ = drawWidth_;
    c.visible_ = visible_;
    c.enabled_ = enabled_;
    c.caption_ = caption_;
    c.backColor_ = backColor_;
    c.foreColor_ = foreColor_;
    c.fillColor_ = fillColor_;
    c.borderColor_ = borderColor_;
    c.fillStyle_ = fillStyle_;
    c.backStyle_ = backStyle_;
    c.borderStyle_ = borderStyle_;
    c.borderWidth_ = borderWidth_;
    c.shape_ = shape_;
    c.alignment_ = alignment_;
    c.font_ = font_;
    c.picture_ = picture_;
    c.disabledPicture_ = disabledPicture_;
    c.stretch_ = stretch_;
    c.value_ = value_;
    c.min_ = min_;
    c.max_ = max_;
    c.smallChange_ = smallChange_;
    c.largeChange_ = largeChange_;
    c.text_ = text_;
    c.rtf_ = rtf_;
    c.document_ = document_;
    c.items_ = items_;
    c.interval_ = interval_;
    c.onClick = onClick;
    c.onDblClick = onDblClick;
    c.onChange = onChange;
    c.onScroll = onScroll;
    c.onTimer = onTimer;
    c.onSelChange = onSelChange;
    c.onKeyPress = onKeyPress;
    c.onMouseMove = onMouseMove;
    c.onMouseDown = onMouseDown;
    c.markDirty();
    if (c.kind_ == Kind::Timer) c.timerSettingsChanged();
}

}  // namespace ui
