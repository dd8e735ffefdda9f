#pragma once
// The widgets of the windowed controls and containers. Each one shows one control of the
// model and turns the user's input into the model's user actions through the View; the
// model stays the owner of every value.

#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Control.h"

namespace qtview {

class View;

// The view's link between a widget and its control.
class Bound {
public:
    Bound(View& view, ui::Control& control) : view_(view), control_(&control) {}
    virtual ~Bound() = default;
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    ui::Control* control() const { return control_; }
    // The control is gone: the widget shows nothing of it and takes no more input.
    void detach() { control_ = nullptr; }
    // Copies the control's state into the widget without raising any signal.
    void refresh();

    virtual QWidget* self() = 0;

protected:
    virtual void refreshState() = 0;
    // Runs a user action on the control as one event of the program.
    void input(const std::function<void(ui::Control&)>& action);
    View& view_;
    ui::Control* control_;
};

// Mouse buttons and shift keys as the windows' handlers receive them.
int mouseButtons(Qt::MouseButtons b);
int shiftState(Qt::KeyboardModifiers m);

// A container's surface (form, picture box, 3-D panel): paints itself and its graphical
// controls and hit-tests them for clicks and mouse moves.
class ContainerWidget : public QWidget, public Bound {
public:
    ContainerWidget(View& view, ui::Control& control, QWidget* parent);
    QWidget* self() override { return this; }
    QPointF clientOrigin() const;

protected:
    void refreshState() override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The top-most label or image under a point of the widget, or null.
    ui::Control* hitTest(const QPointF& pos) const;
    bool isChild(const ui::Control* c) const;
    void mouseEvent(QMouseEvent* e, int what);
    ui::Control* pressed_ = nullptr;
    bool pressedSelf_ = false;
};

// The top-level window of a form.
class FormWindow : public ContainerWidget {
public:
    FormWindow(View& view, ui::Form& form);
    ui::Form& form() const { return form_; }
    // Lets the window close without asking the model (the end of the program).
    void allowClose() { closing_ = true; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    ui::Form& form_;
    bool closing_ = false;
};

// Command buttons and 3-D buttons: caption and/or picture on a classic raised face.
class ButtonWidget : public QPushButton, public Bound {
public:
    ButtonWidget(View& view, ui::Control& control, QWidget* parent);
    QWidget* self() override { return this; }

protected:
    void refreshState() override;
    void paintEvent(QPaintEvent* e) override;
};

// Horizontal and vertical scroll bars. The model's Min is always at the top or left end,
// also when Min > Max. Arrow and page clicks are the model's steps; a dragged thumb
// changes the value only when it is released.
class BarWidget : public QScrollBar, public Bound {
public:
    BarWidget(View& view, ui::Control& control, QWidget* parent);
    QWidget* self() override { return this; }

protected:
    void refreshState() override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void action(int a);
    void released();
    int wheelRest_ = 0;
};

// The slider: its value goes to the model when the user lets go of it or steps it.
class SliderWidget : public QSlider, public Bound {
public:
    SliderWidget(View& view, ui::Control& control, QWidget* parent);
    QWidget* self() override { return this; }

protected:
    void refreshState() override;
};

// The single-line text box. Typed characters go to the model's key press (which may
// change or swallow them); the model edits its text and the box shows it.
class LineEditWidget : public QLineEdit, public Bound {
public:
    LineEditWidget(View& view, ui::Control& control, QWidget* parent);
    QWidget* self() override { return this; }
    // The character code a key press types, as the key-press handler receives it, or -1
    // for keys that do not type (arrows, Home, Delete, shortcuts).
    static int keyAscii(const QKeyEvent& e);

protected:
    void refreshState() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The widget's caret or selection as start and length in the model's characters.
    std::pair<int, int> selectionInModel() const;
    void selectionToModel(ui::Control& c) const;
};

// The entries a list box shows, one row each. A row's text is made only when the view
// asks for it, for the rows in sight; the entries are kept end to end in one block, so a
// list of a million short entries costs little more to show than the rows on screen.
class ListEntries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // Whether the rows are exactly `entries`.
    bool shows(const std::vector<std::string>& entries) const;
    void setEntries(const std::vector<std::string>& entries);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::string_view entry(std::size_t row) const;
    std::string text_;                // every entry, end to end
    std::vector<std::size_t> ends_;   // where each entry ends in text_
};

// The list box: one row per entry. A row is one line, so it shows at most the first
// MaxShownCharacters of its entry, then an ellipsis: that is far wider than the box
// already, and laying out a line of a megabyte would hold the window up for seconds.
class ListWidget : public QListView, public Bound {
public:
    static constexpr qsizetype MaxShownCharacters = 4000;

    ListWidget(View& view, ui::Control& control, QWidget* parent);
    QWidget* self() override { return this; }
    // What the row of `entry` shows.
    static QString shownText(std::string_view entry);

    int count() const { return entries_.rowCount(); }
    QString rowText(int row) const { return entries_.index(row).data().toString(); }
    // The selected row, -1 for none.
    int currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    void setCurrentRow(int row);

protected:
    void refreshState() override;

private:
    ListEntries entries_;
    bool refreshing_ = false;
};

// The rich text box: read-only, selectable; selections go to the model. Its own copy
// (Ctrl+C, the context menu) puts plain text on the clipboard, as the window's Copy does.
class RichTextWidget : public QTextEdit, public Bound {
public:
    RichTextWidget(View& view, ui::Control& control, QWidget* parent);
    QWidget* self() override { return this; }

protected:
    void refreshState() override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void selectionChanged();
    std::string shownRtf_;
    const void* shownDocument_ = nullptr;
    bool filled_ = false;
};

}  // namespace qtview
