/*
 * Qt widgets that each mirror one control of the model and turn user input on them into events of
 * the program. Every widget class derives from a Qt widget and from Bound: Bound::refresh copies
 * geometry, enabled state and visibility from the model. It then calls the class's refreshState
 * with the widget's signals blocked, so values written into the widget are not echoed back as
 * input. User actions go through Bound::input to View::input, which runs them as one event and
 * then refreshes the widget. Containers paint their labels and images themselves and route the
 * mouse to them by hit test. Text positions are converted between the model's code points and Qt's
 * UTF-16 units.
 */
#include "qtview/Widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "common/CodePage.h"
#include "qtview/BarStyle.h"
#include "qtview/Look.h"
#include "qtview/Painting.h"
#include "qtview/RichTextView.h"
#include "qtview/View.h"
#include "ui/Form.h"

namespace qtview {

namespace {

// Bars and sliders: position 0 of the widget is the model's Min, whichever way the model's
// range runs.
int toWidget(const ui::Control& c, int v) { return std::abs(v - c.min()); }
// Inverse of toWidget for either direction of range: with Min 10 and Max 0, widget position 3
// gives 10 - 3 = 7, and toWidget(7) = |7 - 10| = 3.
int fromWidget(const ui::Control& c, int p) { return c.min() <= c.max() ? c.min() + p : c.min() - p; }
// The widget's maximum; its range is always 0 to span, so a range of Min 10 and Max 0 becomes
// 0..10.
int span(const ui::Control& c) { return std::abs(c.max() - c.min()); }

// Only the Base and Text roles follow the model, and the palette is assigned only when it differs,
// so a refresh that changed nothing leaves the widget alone.
void setColours(QWidget* w, const ui::Control& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, toQColor(c.backColor()));
    pal.setColor(QPalette::Text, toQColor(c.foreColor()));
    if (pal != w->palette()) w->setPalette(pal);
}

void setFontOf(QWidget* w, const ui::Control& c) {
    const QFont f = toQFont(c.font());
    if (f != w->font()) w->setFont(f);
}

// Characters of the model (code points) in the first `units` UTF-16 units of `s`.
int codePointsIn(const QString& s, int units) { return codePoints(QStringView(s).left(units)); }

}  // namespace

// The model's button bits are left 1, right 2 and middle 4; left and middle held together give 5.
int mouseButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// Shift 1, Control 2, Alt 4, combined as bits like the buttons.
int shiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// ---- Bound ----

void Bound::refresh() {
    QWidget* w = self();
    // A widget whose control is gone is hidden and not refreshed.
    if (control_ == nullptr) {
        w->hide();
        return;
    }
    const ui::Control& c = *control_;
    // A form is not placed here.
    if (c.kind() != ui::Kind::Form) {
        QPointF origin;
        if (auto* parent = dynamic_cast<ContainerWidget*>(w->parentWidget())) origin = parent->clientOrigin();
        // Both edges are rounded rather than position and size, so abutting controls share an
        // edge: left 2.4 px and width 2.4 px give x0 2 and x1 round(4.8) = 5, width 3.
        const int x0 = int(std::lround(origin.x() + px(c.leftTw())));
        const int y0 = int(std::lround(origin.y() + px(c.topTw())));
        const int x1 = int(std::lround(origin.x() + px(c.leftTw() + c.widthTw())));
        const int y1 = int(std::lround(origin.y() + px(c.topTw() + c.heightTw())));
        // A negative extent in the model gives an empty rectangle, not a negative size.
        const QRect r(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        if (w->geometry() != r) w->setGeometry(r);
        if (w->isEnabled() != c.enabled()) w->setEnabled(c.enabled());
        // A widget never shown or hidden explicitly would appear with its parent.
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide) || w->isHidden() == c.visible())
            w->setVisible(c.visible());
    }
    // Blocks the widget's own signals while the model's state is written into it, so setText,
    // setValue and setTextCursor don't run the connected input lambdas.
    const QSignalBlocker block(w);
    refreshState();
}

void Bound::input(const std::function<void(ui::Control&)>& action) { view_.input(self(), *this, action); }

// ---- containers ----

ContainerWidget::ContainerWidget(View& view, ui::Control& control, QWidget* parent)
    : QWidget(parent), Bound(view, control) {
    // Mouse tracking makes moves without a button reach mouseMoveEvent, which onMouseMove needs.
    setMouseTracking(true);
    // The widget paints its whole area (filling it when unbound), so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF ContainerWidget::clientOrigin() const { return control_ ? qtview::clientOrigin(*control_) : QPointF(); }

void ContainerWidget::refreshState() {
    // The surface is painted from the model; the View decides what to repaint.
}

void ContainerWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (control_ == nullptr) {
        p.fillRect(rect(), palette().window());
        return;
    }
    // Only the region Qt asks for is painted, which the View narrows to the changed parts.
    paintContainer(p, *control_, QSizeF(size()), e->region());
}

// Direct children only; checked on release because the pointer kept since the press is used only
// while it is still a child of this container.
bool ContainerWidget::isChild(const ui::Control* c) const {
    if (control_ == nullptr || c == nullptr) return false;
    for (const auto& child : control_->children())
        if (child.get() == c) return true;
    return false;
}

// Converts the pixel position, relative to the client origin, to twips and searches the children
// from last to first so the last one covering the point wins. Only visible labels and images
// count, as other controls have widgets of their own; left and top edges are inside, right and
// bottom outside.
ui::Control* ContainerWidget::hitTest(const QPointF& pos) const {
    if (control_ == nullptr) return nullptr;
    const QPointF q = pos - clientOrigin();
    const double xTw = q.x() * ui::TwipsPerPixel;
    const double yTw = q.y() * ui::TwipsPerPixel;
    const auto& kids = control_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        ui::Control& c = **it;
        if (!c.visible() || (c.kind() != ui::Kind::Label && c.kind() != ui::Kind::Image)) continue;
        if (xTw >= c.leftTw() && xTw < c.leftTw() + c.widthTw() && yTw >= c.topTw() && yTw < c.topTw() + c.heightTw())
            return &c;
    }
    return nullptr;
}

enum { MouseMove, MouseDown, MouseUp };

void ContainerWidget::mouseEvent(QMouseEvent* e, int what) {
    if (control_ == nullptr) return;
    const QPointF pos = e->position();
    ui::Control* hit = hitTest(pos);
    // A disabled label or image lets the mouse through to its container.
    if (hit != nullptr && !hit->enabled()) hit = nullptr;
    // For a move, every button held; for a press or release, only the button that changed.
    const int buttons = mouseButtons(what == MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    const int shift = shiftState(e->modifiers());
    const QPointF q = pos - clientOrigin();
    const float xTw = float(q.x() * ui::TwipsPerPixel);
    const float yTw = float(q.y() * ui::TwipsPerPixel);

    // A click needs press and release on the same label or image, or both on the container's bare
    // surface: pressing on one label and releasing on another clicks nothing.
    if (what == MouseUp) {
        ui::Control* target = pressed_;
        const bool self = pressedSelf_;
        pressed_ = nullptr;
        pressedSelf_ = false;
        if (target != nullptr && isChild(target) && hit == target) {
            input([target](ui::Control&) { target->userClick(); });
        } else if (self && hit == nullptr) {
            input([](ui::Control& c) { c.userClick(); });
        }
        return;
    }
    // A press records what it hit so the release can check it; any later press replaces it.
    if (what == MouseDown) {
        pressed_ = hit;
        pressedSelf_ = hit == nullptr;
    }
    // With no label or image under the mouse the container itself is the target.
    ui::Control* target = hit != nullptr ? hit : control_;
    auto& handler = what == MouseMove ? target->onMouseMove : target->onMouseDown;
    // No event of the program runs when the target has no handler of this kind.
    if (!handler) return;
    input([target, what, buttons, shift, xTw, yTw](ui::Control& container) {
        // In the container's units; a label or image gets them relative to itself.
        const float dx = target == &container ? 0.0f : target->leftTw();
        const float dy = target == &container ? 0.0f : target->topTw();
        // fromTwX and fromTwY turn the twip offsets into the container's own units.
        const float x = float(container.fromTwX(xTw - dx));
        const float y = float(container.fromTwY(yTw - dy));
        if (what == MouseMove)
            target->userMouseMove(buttons, shift, x, y);
        else
            target->userMouseDown(buttons, shift, x, y);
    });
}

void ContainerWidget::mouseMoveEvent(QMouseEvent* e) { mouseEvent(e, MouseMove); }
void ContainerWidget::mousePressEvent(QMouseEvent* e) { mouseEvent(e, MouseDown); }
void ContainerWidget::mouseReleaseEvent(QMouseEvent* e) { mouseEvent(e, MouseUp); }

// A null parent makes the form a top-level window.
FormWindow::FormWindow(View& view, ui::Form& form) : ContainerWidget(view, form, nullptr), form_(form) {
    // Closing hides the window without deleting it; the widget goes only when the View destroys
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

// Once the window is already closing or no longer bound, the close goes through unchecked.
void FormWindow::closeEvent(QCloseEvent* e) {
    if (closing_ || control_ == nullptr) {
        e->accept();
        return;
    }
    // The model decides: the window goes when the form unloads, through the next sync.
    e->ignore();
    view_.closeRequested(form_);
}

// Only moves coming from the window system update the model, so placing the window from the model
// does not echo back into Left and Top.
void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (e->spontaneous() && control_ != nullptr && isVisible()) view_.windowMoved(form_);
}

// ---- buttons ----

ButtonWidget::ButtonWidget(View& view, ui::Control& control, QWidget* parent) : QPushButton(parent), Bound(view, control) {
    // The button never becomes default when focused, so Return pressed elsewhere doesn't click it.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { input([](ui::Control& c) { c.userClick(); }); });
}

void ButtonWidget::refreshState() {
    const ui::Control& c = *control_;
    const QString caption = QString::fromStdString(c.caption());
    if (text() != caption) setText(caption);
    setFontOf(this, c);
    // The painting depends on model state the button doesn't keep (colours, pictures, enabled), so
    // every refresh repaints it.
    update();
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (control_ == nullptr) {
        p.fillRect(r, toQColor(ui::sys::ButtonFace));
        return;
    }
    const ui::Control& c = *control_;
    const bool down = isDown();
    p.fillRect(r, toQColor(c.backColor()));
    const QRect face = r;
    // Pressed: a flat shadow frame; otherwise a raised edge.
    if (down) {
        p.setPen(toQColor(ui::sys::ButtonShadow));
        p.drawRect(face.adjusted(0, 0, -1, -1));
    } else {
        drawRaisedEdge(p, face, true);
    }
    // Pressed content shifts one pixel down and right.
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    const QRect content = face.adjusted(3, 3, -3, -3).translated(shift);

    // Disabled with a disabled picture: that picture; otherwise the normal picture, greyed by the
    // style when disabled.
    QPixmap pm;
    if (!c.enabled() && !c.disabledPicture().empty()) {
        pm = pixmapOf(c.disabledPicture());
    } else {
        pm = pixmapOf(c.picture());
        if (!pm.isNull() && !c.enabled()) {
            QStyleOption opt;
            opt.initFrom(this);
            pm = style()->generatedIconPixmap(QIcon::Disabled, pm, &opt);
        }
    }
    const QString text = captionText(c.caption());
    p.setFont(font());
    const QFontMetrics fm(font());
    const int textFlags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    QRect textRect = content;
    if (!pm.isNull()) {
        const QSize size = pm.deviceIndependentSize().toSize();
        // The caption's height is measured wrapped to the content width.
        const int textH = text.isEmpty() ? 0 : fm.boundingRect(content, textFlags, text).height();
        // Picture above the caption when both fit, else both centred.
        const bool stack = textH > 0 && size.height() + textH <= content.height();
        const int top = stack ? content.top() + (content.height() - size.height() - textH) / 2
                              : content.top() + (content.height() - size.height()) / 2;
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawPixmap(QPoint(content.left() + (content.width() - size.width()) / 2, top), pm);
        if (stack) textRect = QRect(content.left(), top + size.height(), content.width(), textH);
    }
    if (!text.isEmpty()) drawCaption(p, textRect, textFlags, text, c.enabled(), c.foreColor());
    if (hasFocus()) drawFocusFrame(p, face.adjusted(3, 3, -3, -3));
}

// ---- bars ----

BarWidget::BarWidget(View& view, ui::Control& control, QWidget* parent)
    : QScrollBar(control.kind() == ui::Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent), Bound(view, control) {
    // The widget never moves by itself: steps come from the model, and the thumb's
    // position counts only on release.
    setTracking(false);
    // With both steps 0 Qt's own stepping moves nothing; actionTriggered still reports the action
    // and the model takes the step.
    setSingleStep(0);
    setPageStep(0);
    setStyle(BarStyle::shared());
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { action(a); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { released(); });
}

void BarWidget::refreshState() {
    const ui::Control& c = *control_;
    // The range is reset only when it differs.
    if (minimum() != 0 || maximum() != span(c)) setRange(0, span(c));
    // While the user holds the thumb it stays under the mouse.
    if (!isSliderDown()) setValue(toWidget(c, c.value()));
}

void BarWidget::action(int a) {
    switch (a) {
    case SliderSingleStepAdd: input([](ui::Control& c) { c.userStep(1, false); }); break;
    case SliderSingleStepSub: input([](ui::Control& c) { c.userStep(-1, false); }); break;
    case SliderPageStepAdd: input([](ui::Control& c) { c.userStep(1, true); }); break;
    case SliderPageStepSub: input([](ui::Control& c) { c.userStep(-1, true); }); break;
    case SliderToMinimum: input([](ui::Control& c) { c.userSetValue(c.min()); }); break;
    case SliderToMaximum: input([](ui::Control& c) { c.userSetValue(c.max()); }); break;
    // SliderMove also fires during a drag; with tracking off the drag counts only in released().
    case SliderMove:
        // A drag counts on release; other moves (a jump to a clicked spot) at once.
        if (!isSliderDown()) {
            const int pos = sliderPosition();
            input([pos](ui::Control& c) { c.userSetValue(fromWidget(c, pos)); });
        }
        break;
    default: break;
    }
}

// Gives the model the thumb's final position at the end of a drag.
void BarWidget::released() {
    const int pos = sliderPosition();
    input([pos](ui::Control& c) { c.userSetValue(fromWidget(c, pos)); });
}

// Wheel deltas add up until they reach 120 units a notch: two touchpad events of 60 make one
// notch, and -250 makes -2 notches with -10 kept. The vertical delta counts, or the horizontal one
// when there is none.
void BarWidget::wheelEvent(QWheelEvent* e) {
    const QPoint d = e->angleDelta();
    wheelRest_ += d.y() != 0 ? d.y() : d.x();
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    e->accept();
    // Turning the wheel away from the user moves towards Min, one small step a notch.
    if (notches != 0) input([notches](ui::Control& c) { c.userStep(-notches, false); });
}

// ---- slider ----

SliderWidget::SliderWidget(View& view, ui::Control& control, QWidget* parent)
    : QSlider(control.heightTw() > control.widthTw() ? Qt::Vertical : Qt::Horizontal, parent), Bound(view, control) {
    // Without tracking a drag reports valueChanged once, on release.
    setTracking(false);
    // Tick marks every 5 widget units.
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(5);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) {
        input([v](ui::Control& c) { c.userSetValue(fromWidget(c, v)); });
    });
}

void SliderWidget::refreshState() {
    const ui::Control& c = *control_;
    if (minimum() != 0 || maximum() != span(c)) setRange(0, span(c));
    // Steps below 1 in the model become 1 in the widget.
    setSingleStep(std::max(1, c.smallChange()));
    setPageStep(std::max(1, c.largeChange()));
    if (!isSliderDown()) setValue(toWidget(c, c.value()));
}

// ---- text box ----

LineEditWidget::LineEditWidget(View& view, ui::Control& control, QWidget* parent) : QLineEdit(parent), Bound(view, control) {
    // Edits that are not typed characters (Delete, paste, cut, undo) give the model the
    // new text.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited fires only for the user's edits, never for setText from a refresh.
        const std::string text = t.toStdString();
        input([this, text](ui::Control& c) {
            // The selection is read when the event runs, after Qt has applied the edit.
            const auto [start, length] = selectionInModel();
            c.userEdit(text, start, length);
        });
    });
}

// The key code given to the model, or -1 to leave the key to QLineEdit (arrows, shortcuts and
// other non-character keys).
int LineEditWidget::keyAscii(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Keys with Control, Alt or Meta go to Qt, so shortcuts such as paste keep working.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    const QString t = e.text();
    if (t.isEmpty()) return -1;
    const char32_t ch = t.toUcs4().value(0);
    // Control characters other than Return, Backspace and Escape are not given to the model.
    if (ch < 32 || ch == 127) return -1;
    // The windows' text keeps to the Windows-1252 code page: a character outside it types
    // as '?', as it would on a system of that code page. Characters go to the model by
    // their Unicode number.
    return common::cp1252Byte(ch) >= 0 ? int(ch) : int('?');
}

// Converts Qt's UTF-16 positions into code points: in text of "a", an emoji and "b", a cursor
// after the emoji is at unit 3 but character 2.
std::pair<int, int> LineEditWidget::selectionInModel() const {
    const QString t = text();
    int start = cursorPosition();
    int length = 0;
    if (hasSelectedText()) {
        start = selectionStart();
        length = codePointsIn(t, selectionEnd()) - codePointsIn(t, start);
    }
    return {codePointsIn(t, start), length};
}

void LineEditWidget::selectionToModel(ui::Control& c) const {
    const auto [start, length] = selectionInModel();
    c.setSelStart(start);
    c.setSelLength(length);
}

// A key the model takes never reaches QLineEdit; the selection goes to the model first so the key
// acts on what the user selected, and the model's text is put back afterwards.
void LineEditWidget::keyPressEvent(QKeyEvent* e) {
    const int code = control_ != nullptr ? keyAscii(*e) : -1;
    if (code < 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    input([this, code](ui::Control& c) {
        selectionToModel(c);
        c.userKeyPress(code);
    });
}

void LineEditWidget::refreshState() {
    const ui::Control& c = *control_;
    const QString t = QString::fromStdString(c.text());
    if (text() != t) setText(t);
    // unitsFor turns the model's code-point positions into UTF-16 units.
    const int start = unitsFor(t, c.selStart());
    const int end = unitsFor(t, c.selStart() + c.selLength());
    // The cursor is set only when it or a selection differs, so a refresh leaves an unchanged
    // cursor alone.
    if (end > start)
        setSelection(start, end - start);
    else if (cursorPosition() != start || hasSelectedText())
        setCursorPosition(start);
    setFontOf(this, c);
    setColours(this, c);
    const Qt::Alignment align = c.alignment() == ui::Alignment::Right    ? Qt::AlignRight
                                : c.alignment() == ui::Alignment::Center ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft;
    // Vertical centring is always added to the model's horizontal alignment.
    if (alignment() != (align | Qt::AlignVCenter)) setAlignment(align | Qt::AlignVCenter);
}

// ---- list box ----

std::string_view ListEntries::entry(std::size_t row) const {
    // All entries share one string, and each row ends at its stored offset: entries "ab", "" and
    // "cde" give text "abcde" and ends 2, 2, 5, so row 2 is the substring from 2 of length 3.
    const std::size_t start = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(text_).substr(start, ends_[row] - start);
}

// Compares without rebuilding, so an unchanged list is not reset, which would drop its scroll
// position and current row.
bool ListEntries::shows(const std::vector<std::string>& entries) const {
    if (entries.size() != ends_.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entry(i) != entries[i]) return false;
    return true;
}

void ListEntries::setEntries(const std::vector<std::string>& entries) {
    // The reset brackets let the list view know that every row changed.
    beginResetModel();
    text_.clear();
    ends_.clear();
    ends_.reserve(entries.size());
    for (const std::string& e : entries) {
        text_ += e;
        ends_.push_back(text_.size());
    }
    endResetModel();
}

// A flat list: only the invisible root has rows.
int ListEntries::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ends_.size()); }

QVariant ListEntries::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return ListWidget::shownText(entry(std::size_t(index.row())));  // list items are plain text
}

ListWidget::ListWidget(View& view, ui::Control& control, QWidget* parent) : QListView(parent), Bound(view, control) {
    setModel(&entries_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // The selection model emits this signal itself, and blocking the widget's signals does not
    // silence it, hence the refreshing_ flag.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (refreshing_) return;
        const int row = current.isValid() ? current.row() : -1;
        input([row](ui::Control& c) {
            // A row the model already has, or one past its entries, raises no click.
            if (row == c.listIndex() || row >= c.listCount()) return;
            c.setListIndex(row);
            c.userClick();
        });
    });
}

// At most MaxShownCharacters UTF-16 units are shown. Since UTF-8 takes at most 4 bytes a
// character, decoding that many bytes plus 4 already gives more than enough text.
QString ListWidget::shownText(std::string_view entry) {
    // No more than a few bytes of UTF-8 per character need converting.
    const std::size_t enough = std::size_t(MaxShownCharacters) * 4 + 4;
    QString text = QString::fromUtf8(entry.data(), qsizetype(std::min(entry.size(), enough)));
    // The entry is shown whole only when it fits and none of its bytes was left undecoded.
    if (text.size() <= MaxShownCharacters && entry.size() <= enough) return text;
    qsizetype cut = std::min(text.size(), MaxShownCharacters);
    // A first surrogate left without its pair is dropped.
    if (text.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
    text.truncate(cut);
    return text + QChar(0x2026);  // the ellipsis says that more follows
}

void ListWidget::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(entries_.index(row), QItemSelectionModel::ClearAndSelect);
}

void ListWidget::refreshState() {
    const ui::Control& c = *control_;
    // The model's own changes raise no click.
    refreshing_ = true;
    if (!entries_.shows(c.items())) entries_.setEntries(c.items());
    if (currentRow() != c.listIndex()) setCurrentRow(c.listIndex());
    refreshing_ = false;
    setFontOf(this, c);
    setColours(this, c);
}

// ---- rich text box ----

RichTextWidget::RichTextWidget(View& view, ui::Control& control, QWidget* parent) : QTextEdit(parent), Bound(view, control) {
    // Read-only: the user can select and copy but not edit.
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Both signals report to the model, the cursor one covering a caret moved without a selection;
    // during a refresh both are blocked.
    connect(this, &QTextEdit::selectionChanged, this, [this] { selectionChanged(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { selectionChanged(); });
}

void RichTextWidget::selectionChanged() {
    const QTextCursor cur = textCursor();
    const QTextDocument& doc = *document();
    const int a = modelPosition(doc, cur.selectionStart());
    const int b = modelPosition(doc, cur.selectionEnd());
    input([a, b](ui::Control& c) { c.userSelect(a, b - a); });
}

// Copying and dragging carry only the selection's plain text.
QMimeData* RichTextWidget::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

void RichTextWidget::refreshState() {
    const ui::Control& c = *control_;
    const QColor back = toQColor(c.backColor());
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back);
    if (pal != palette()) setPalette(pal);
    setFontOf(this, c);
    // The Qt document is refilled only on the first refresh or when the model's RTF text or
    // document object changed; otherwise the existing one is kept.
    if (!filled_ || shownRtf_ != c.textRTF() || shownDocument_ != &c.document()) {
        fillDocument(*document(), c.document());
        shownRtf_ = c.textRTF();
        shownDocument_ = &c.document();
        filled_ = true;
    }
    const QTextDocument& doc = *document();
    const int a = qtPosition(doc, c.selStart());
    const int b = qtPosition(doc, c.selStart() + c.selLength());
    QTextCursor cur = textCursor();
    // The cursor is set only when the selection differs, anchored at the start with the position
    // at the end.
    if (cur.selectionStart() != a || cur.selectionEnd() != b) {
        cur.setPosition(a);
        cur.setPosition(b, QTextCursor::KeepAnchor);
        setTextCursor(cur);
    }
}

}  // namespace qtview
