#pragma once
// A control of the window model: a bag of properties with the events that a window's
// handlers use. Positions are kept in twips (single precision) relative to the
// container's client area and converted through the container's user scale on every
// read and write.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Picture.h"
#include "ui/RichText.h"
#include "ui/Types.h"

namespace ui {

class Form;
class App;

class Control {
public:
    Control(Kind kind, std::string name, int index, Form* form, Control* parent);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // ---- identity ----
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 when not part of a control array
    std::string displayName() const;      // "Line10(3)" or "Shape2", with its window
    Form& form() const;
    Control* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
    bool isContainer() const { return isContainerKind(kind_); }

    // ---- geometry, in the container's units ----
    float left() const;
    float top() const;
    float width() const;
    float height() const;
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    float x1() const;
    float y1() const;
    float x2() const;
    float y2() const;
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);

    // The same in twips of the container's client area, for the view and the design data.
    float leftTw() const { return left_; }
    float topTw() const { return top_; }
    float widthTw() const { return width_; }
    float heightTw() const { return height_; }
    float x1Tw() const { return x1_; }
    float y1Tw() const { return y1_; }
    float x2Tw() const { return x2_; }
    float y2Tw() const { return y2_; }
    void setGeometryTw(float left, float top, float width, float height);
    void setLineTw(float x1, float y1, float x2, float y2);

    // ---- container: client area, user scale, plotted points ----
    float clientWidthTw() const;
    float clientHeightTw() const;
    float scaleWidth() const;   // the user scale, or the client width in twips
    float scaleHeight() const;
    void setScaleWidth(float v);
    void setScaleHeight(float v);
    // Drops the user scale: positions and points are in twips again.
    void resetScale();
    bool hasUserScale() const { return scaleW_ > 0 || scaleH_ > 0; }
    // Conversions between this container's units and twips of its client area.
    float toTwX(double units) const;
    float toTwY(double units) const;
    double fromTwX(float tw) const;
    double fromTwY(float tw) const;
    void pset(float x, float y, Colour colour);  // in this container's units
    void cls();
    const std::vector<PlottedPoint>& points() const { return points_; }
    float drawWidth() const { return drawWidth_; }
    void setDrawWidth(float v);

    // ---- appearance ----
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c);
    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour c);
    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour c);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s);
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle s);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle s);
    float borderWidth() const { return borderWidth_; }
    void setBorderWidth(float v);
    ShapeType shape() const { return shape_; }
    void setShape(ShapeType s);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    // A second picture, shown by 3-D buttons while disabled.
    const Picture& disabledPicture() const { return disabledPicture_; }
    void setDisabledPicture(const Picture& p);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);

    // ---- bars and slider ----
    int value() const { return value_; }
    // Runs the change handler inside the write when the value differs; refuses a value
    // outside Min..Max (either order) with an Error naming the control.
    void setValue(int v);
    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int min, int max);
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    void setChanges(int small, int large);
    // What a user's arrow or page click does: steps towards Max (positive) or Min, clamped.
    void userStep(int steps, bool page);
    // What a user's release of the thumb, or a slider move, does: clamped into the range.
    void userSetValue(int v);

    // ---- text box, list box, rich text box ----
    const std::string& text() const { return text_; }
    void setText(const std::string& v);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int v);
    void setSelLength(int v);
    std::string selText() const;
    // A selection made by the user: raises the selection-change event.
    void userSelect(int start, int length);
    const std::string& textRTF() const { return rtf_; }
    void setTextRTF(const std::string& rtf);
    const RichDocument& document() const { return *document_; }
    const std::vector<std::string>& items() const { return items_; }
    void addItem(const std::string& item);
    void removeItem(int i);
    void clearItems();
    int listCount() const { return int(items_.size()); }
    const std::string& list(int i) const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    // A key typed by the user; the handler may change or swallow it (0).
    void userKeyPress(int keyAscii);
    // An edit by the user that is no typed key (Delete, paste, cut, undo): the new text,
    // raising Change, then the caret or selection the edit left.
    void userEdit(const std::string& text, int selStart, int selLength);

    // ---- timer ----
    int interval() const { return interval_; }
    void setInterval(int ms);
    double dueAt = 0;           // scheduler's bookkeeping
    std::uint64_t timerSeq = 0; // creation order, the tie-break of ticks due together

    // ---- events, set by the window class ----
    // Every handler runs through raise(): it may unload its own window, which destroys
    // this control and the handler with it.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void()> onScroll;
    std::function<void()> onTimer;
    std::function<void()> onSelChange;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int button, int shift, float x, float y)> onMouseMove;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;

    // What a user's click does: the click handler runs when the control is enabled.
    void userClick();
    // What the mouse does over the control, at (x, y) in its container's units.
    void userMouseMove(int button, int shift, float x, float y);
    void userMouseDown(int button, int shift, float x, float y);
    // One tick of a timer: its Timer handler runs (the scheduler's call).
    void tick();

    // Puts the control on top of its siblings: drawn last, over the graphical controls
    // of its container (copies loaded later go on top again).
    void bringToFront();

    // ---- view bookkeeping ----
    std::uint64_t revision() const { return revision_; }
    void markDirty();

    // ---- tree building (the design data and control arrays) ----
    Control& adopt(std::unique_ptr<Control> child);
    std::unique_ptr<Control> release(Control& child);
    // Copies the design properties of this control into `into` (not name, index, children).
    void copyDesignTo(Control& into) const;

protected:
    friend class Form;
    void checkAlive() const;
    void setClientTw(float w, float h);
    float clientW_ = 0;  // forms: client size in twips
    float clientH_ = 0;

private:
    template <class T>
    void assign(T& field, const T& v) {
        if (!(field == v)) {
            field = v;
            markDirty();
        }
    }
    void timerSettingsChanged();
    // Writes the text and raises Change for a text box; false when the handler unloaded
    // the window, so this control is gone.
    bool changeText(const std::string& v);

    // Runs `handler` and tells whether this control still lives afterwards; the caller
    // touches it, or its window, only then. A copy of the handler runs, because the
    // stored one goes with this control when the handler unloads its window.
    template <class... Params, class... Args>
    bool raise(const std::function<void(Params...)>& handler, Args&&... args) {
        if (!handler) return true;
        const std::weak_ptr<char> alive = lifetime_;
        const auto copy = handler;
        copy(std::forward<Args>(args)...);
        return !alive.expired();
    }

    Kind kind_;
    std::string name_;
    int index_;
    Form* form_;
    Control* parent_;
    std::vector<std::unique_ptr<Control>> children_;

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    float scaleW_ = 0, scaleH_ = 0;
    float drawWidth_ = 1;
    std::vector<PlottedPoint> points_;

    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Colour backColor_ = sys::ButtonFace;
    Colour foreColor_ = sys::ButtonText;
    Colour fillColor_ = 0;
    Colour borderColor_ = sys::WindowText;
    FillStyle fillStyle_ = FillStyle::Transparent;
    BackStyle backStyle_ = BackStyle::Opaque;
    BorderStyle borderStyle_ = BorderStyle::Solid;
    float borderWidth_ = 1;
    ShapeType shape_ = ShapeType::Rectangle;
    Alignment alignment_ = Alignment::Left;
    Font font_;
    Picture picture_;
    Picture disabledPicture_;
    bool stretch_ = false;

    int value_ = 0, min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;

    std::string text_;
    int selStart_ = 0, selLength_ = 0;
    std::string rtf_;
    std::shared_ptr<const RichDocument> document_;
    std::vector<std::string> items_;
    int listIndex_ = -1;

    int interval_ = 0;
    std::uint64_t revision_ = 0;
    // Expires when the control is destroyed: how raise() sees that a handler unloaded it.
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace ui
