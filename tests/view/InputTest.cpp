// User input on the real widgets reaches the model's handlers, and the model stays the
// owner of every value the widgets show.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "qtview/RichTextView.h"
#include "qtview/Widgets.h"
#include "tests/view/ViewFixture.h"

namespace viewtest {
namespace {

// Each test starts with the window already shown; win points at the model form behind it.
class InputTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        win = &shown();
    }
    TestWindow* win = nullptr;

    // Press and release go to the widget with sendEvent, so they are handled at once, without
    // running the event loop.
    void key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(w, &release);
    }
    void type(QWidget* w, const QString& s) {
        // The key code is the upper-case letter, as Qt's letter keys are, and the text carries the
        // character itself: 'a' becomes Qt::Key_A with text "a".
        for (QChar ch : s) key(w, ch.toUpper().unicode(), QString(ch));
    }
    void mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
        // Press carries the button as both cause and held; release and move report none held, and
        // a move has no causing button either.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // 15 twips to a pixel: (1000, 3700) twips is about (66.7, 246.7) pixels.
    static QPointF px(float xTw, float yTw) { return QPointF(xTw / 15, yTw / 15); }
};

TEST_F(InputTest, ButtonClickReachesItsHandlerOnlyWhileEnabled) {
    auto* fire = widgetOf<QPushButton>("cmdFire");
    auto* search = widgetOf<QPushButton>("cmdSearch");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(search, nullptr);
    fire->click();
    search->click();
    EXPECT_EQ(win->cmdClicks, 1);
    EXPECT_EQ(win->btnClicks, 1);

    // The model's change must reach the widget, and a disabled QPushButton emits no click.
    host.dispatch([&] { ctl("cmdFire").setEnabled(false); });
    EXPECT_FALSE(fire->isEnabled());
    fire->click();
    EXPECT_EQ(win->cmdClicks, 1);
}

TEST_F(InputTest, ScrollBarStepsFollowTheModelRangeEitherWay) {
    struct Case {
        const char* bar;
        QAbstractSlider::SliderAction action;
        int expected;   // model value after the action
        int changes;    // change events it raised
    };
    // vsbNormal: 290..340 at 340 (the bottom); hsbReversed: 350..290 at 350 (the left).
    const Case cases[] = {
        {"vsbNormal", QAbstractSlider::SliderSingleStepSub, 339, 1},
        {"vsbNormal", QAbstractSlider::SliderPageStepSub, 329, 1},
        {"vsbNormal", QAbstractSlider::SliderToMaximum, 340, 1},
        {"vsbNormal", QAbstractSlider::SliderSingleStepAdd, 340, 0},  // already at Max
        {"hsbReversed", QAbstractSlider::SliderSingleStepAdd, 349, 1},
        {"hsbReversed", QAbstractSlider::SliderPageStepAdd, 339, 1},
        {"hsbReversed", QAbstractSlider::SliderPageStepSub, 349, 1},
        {"hsbReversed", QAbstractSlider::SliderToMaximum, 290, 1},
    };
    // vsbNormal's page step of 10 takes 339 to 329; hsbReversed's Add moves its value down towards
    // Max 290, so 350 becomes 349 and a page more 339.
    for (const Case& c : cases) {
        auto* bar = widgetOf<QScrollBar>(c.bar);
        ASSERT_NE(bar, nullptr);
        const int before = win->vsbChanges + win->hsbChanges;
        bar->triggerAction(c.action);
        const ui::Control& m = ctl(c.bar);
        EXPECT_EQ(m.value(), c.expected) << c.bar << " action " << c.action;
        EXPECT_EQ(win->vsbChanges + win->hsbChanges - before, c.changes) << c.bar << " action " << c.action;
        // The widget's Min end is at the top or left: its position counts from Min.
        EXPECT_EQ(bar->value(), std::abs(m.value() - m.min())) << c.bar;
        EXPECT_EQ(bar->sliderPosition(), bar->value()) << c.bar;
    }
}

TEST_F(InputTest, DraggedThumbChangesTheValueOnlyOnRelease) {
    auto* bar = widgetOf<QScrollBar>("hsbReversed");
    ASSERT_NE(bar, nullptr);
    // While the thumb is held, its moves must not reach the model; only the release commits the
    // last position.
    bar->setSliderDown(true);
    bar->setSliderPosition(20);
    bar->setSliderPosition(25);
    EXPECT_EQ(win->hsbChanges, 0);
    EXPECT_EQ(ctl("hsbReversed").value(), 350);
    bar->setSliderDown(false);
    EXPECT_EQ(win->hsbChanges, 1);
    EXPECT_EQ(ctl("hsbReversed").value(), 325);  // 25 steps from Min 350 towards Max 290
    EXPECT_EQ(bar->value(), 25);
}

TEST_F(InputTest, ValueWrittenByCodeIsShownWithoutRaisingAgain) {
    auto* bar = widgetOf<QScrollBar>("hsbReversed");
    auto* slider = widgetOf<QSlider>("sldStep");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(slider, nullptr);
    // Both writes come from the model's code, inside dispatch, as a handler's would.
    host.dispatch([&] {
        ctl("hsbReversed").setValue(300);
        ctl("sldStep").setValue(0);
    });
    EXPECT_EQ(win->hsbChanges, 1);  // the model's own event inside the write
    EXPECT_EQ(win->sliderChanges, 1);
    // The widget counts from Min: |300 − 350| = 50.
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(slider->value(), 0);
    // A later sync must neither raise the change again nor move the model's value.
    view.sync();
    EXPECT_EQ(win->hsbChanges, 1);
    EXPECT_EQ(win->sliderChanges, 1);
    EXPECT_EQ(ctl("hsbReversed").value(), 300);
}

TEST_F(InputTest, SliderMovesGoToTheModel) {
    auto* slider = widgetOf<QSlider>("sldStep");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->tickInterval(), 5);
    // Each step taken on the widget raises exactly one change event in the model.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(ctl("sldStep").value(), 45);
    EXPECT_EQ(win->sliderChanges, 1);
    slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(ctl("sldStep").value(), 44);
    EXPECT_EQ(win->sliderChanges, 2);
}

TEST_F(InputTest, TypedKeysGoThroughTheKeyPressHandler) {
    auto* edit = widgetOf<QLineEdit>("txtName");
    ASSERT_NE(edit, nullptr);
    struct Case {
        const char* what;
        std::function<void(int&)> filter;
        std::string expected;
    };
    const Case cases[] = {
        {"passed on unchanged", nullptr, "ab"},
        {"changed by the handler", [](int& k) { if (k >= 'a' && k <= 'z') k -= 32; }, "AB"},
        {"swallowed by the handler", [](int& k) { if (k != 8) k = 0; }, ""},
    };
    for (const Case& c : cases) {
        // The text is emptied through the model inside dispatch, so each case starts from "".
        host.dispatch([&] { ctl("txtName").setText(""); });
        win->keys.clear();
        win->keyFilter = c.filter;
        type(edit, "abc");
        key(edit, Qt::Key_Backspace);
        key(edit, Qt::Key_Return);
        // keys holds the codes as they arrived, including Backspace 8 and Return 13, before the
        // filter changes them.
        EXPECT_EQ((std::vector<int>{'a', 'b', 'c', 8, 13}), win->keys) << c.what;
        // "abc" then Backspace gives "ab"; the filter that subtracts 32 turns 'a' (97) into 'A'
        // (65); the filter that zeroes all but Backspace leaves nothing.
        EXPECT_EQ(ctl("txtName").text(), c.expected) << c.what;
        EXPECT_EQ(edit->text().toStdString(), c.expected) << c.what;
        EXPECT_EQ(edit->cursorPosition(), int(c.expected.size())) << c.what;
    }
}

TEST_F(InputTest, TypingUsesTheCaretTheUserMoved) {
    auto* edit = widgetOf<QLineEdit>("txtName");
    ASSERT_NE(edit, nullptr);
    // Text and caret are set through the model; the widget must show the caret at 5, the end of
    // "hello".
    host.dispatch([&] { ctl("txtName").setText("hello"); ctl("txtName").setSelStart(5); });
    EXPECT_EQ(edit->cursorPosition(), 5);
    // Two Lefts move the caret from 5 to 3 in the widget only, and the typed X must go in there.
    key(edit, Qt::Key_Left);
    key(edit, Qt::Key_Left);
    type(edit, "X");
    EXPECT_EQ(ctl("txtName").text(), "helXlo");
    EXPECT_EQ(edit->text(), QStringLiteral("helXlo"));
    EXPECT_EQ(edit->cursorPosition(), 4);
    // Keys that edit without typing (Delete) hand the new text to the model.
    key(edit, Qt::Key_Delete);
    EXPECT_EQ(ctl("txtName").text(), "helXo");
    // The key-press handler saw only the typed character, not the arrows or Delete.
    EXPECT_EQ(win->keys, (std::vector<int>{'X'}));
}

TEST_F(InputTest, ListSelectionGoesToTheModel) {
    auto* list = widgetOf<qtview::ListWidget>("lstNames");
    ASSERT_NE(list, nullptr);
    // A row chosen on the widget becomes the model's index; the model's own changes below show up
    // in the widget.
    list->setCurrentRow(2);
    EXPECT_EQ(ctl("lstNames").listIndex(), 2);
    host.dispatch([&] { ctl("lstNames").addItem("Linus"); ctl("lstNames").setListIndex(3); });
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
    host.dispatch([&] { ctl("lstNames").clearItems(); });
    EXPECT_EQ(list->count(), 0);
}

TEST_F(InputTest, RichTextSelectionReachesTheModel) {
    auto* edit = widgetOf<QTextEdit>("rtbDoc");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    // characterCount counts the document's closing paragraph separator, hence the −1 for the last
    // position.
    const int end = edit->document()->characterCount() - 1;
    ASSERT_GT(end, 4);
    QTextCursor cur = edit->textCursor();
    cur.setPosition(1);
    cur.setPosition(end - 1, QTextCursor::KeepAnchor);
    edit->setTextCursor(cur);
    EXPECT_GE(win->selChanges, 1);
    // The model's selected text is the widget's, with CR LF between paragraphs.
    QString shown = edit->textCursor().selectedText();
    // Qt marks paragraph breaks in selectedText with U+2029; they are turned into CR LF to compare
    // with the model.
    shown.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    EXPECT_EQ(ctl("rtbDoc").selText(), shown.toStdString());
    EXPECT_EQ(ctl("rtbDoc").selStart(), 1);
}

TEST(RichTextView, RunsBecomeFormattedTextNeverMarkup) {
    ui::RichDocument doc;
    ui::RichParagraph p1;
    p1.runs.push_back({"Plain <b>not bold</b> & ", "Arial", 10, false, false, false, 0});
    p1.runs.push_back({"bold", "Arial", 10, true, false, false, 0});
    ui::RichParagraph p2;
    p2.alignment = ui::Alignment::Center;
    p2.leftIndentTw = 720;
    p2.runs.push_back({"red italic", "Arial", 12, false, true, true, ui::rgb(255, 0, 0)});
    doc.paragraphs = {p1, p2};

    QTextDocument qd;
    qtview::fillDocument(qd, doc);
    // The run's markup characters appear as literal text, and each paragraph becomes one block.
    EXPECT_EQ(qd.toPlainText(), QStringLiteral("Plain <b>not bold</b> & bold\nred italic"));
    ASSERT_EQ(qd.blockCount(), 2);
    const QTextBlock second = qd.begin().next();
    EXPECT_EQ(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // 720 twips / 15 = 48 pixels of left margin.
    EXPECT_DOUBLE_EQ(second.blockFormat().leftMargin(), 48.0);

    auto formatAt = [&](int pos) {
        QTextCursor c(&qd);
        c.setPosition(pos + 1);  // the format of the character before the cursor
        return c.charFormat();
    };
    EXPECT_EQ(formatAt(6).fontWeight(), QFont::Normal);   // inside "<b>not bold</b>"
    EXPECT_EQ(formatAt(25).fontWeight(), QFont::Bold);    // "bold"
    // One past the block's start reads the first character of "red italic".
    const QTextCharFormat red = formatAt(second.position() + 1);
    EXPECT_TRUE(red.fontItalic());
    EXPECT_TRUE(red.fontUnderline());
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(red.font().pixelSize(), 16);  // 12 points
}

TEST(RichTextView, PositionsCountParagraphBreaksAsCrLf) {
    ui::RichDocument doc;
    for (const char* text : {"ab", "", "cd"}) {
        ui::RichParagraph p;
        p.runs.push_back({text, "Arial", 10});
        doc.paragraphs.push_back(p);
    }
    QTextDocument qd;
    qtview::fillDocument(qd, doc);  // model text "ab\r\n\r\ncd"
    struct Case {
        int qt, model;
    };
    // Each break is one position in Qt but two (CR LF) in the model: Qt 3, the empty paragraph, is
    // model 4; Qt 4, the 'c', is model 6; Qt 6, the end, is model 8.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 4}, Case{4, 6}, Case{6, 8}}) {
        EXPECT_EQ(qtview::modelPosition(qd, c.qt), c.model) << c.qt;
        EXPECT_EQ(qtview::qtPosition(qd, c.model), c.qt) << c.model;
    }
    EXPECT_EQ(qtview::qtPosition(qd, 3), 3);  // between CR and LF: the next paragraph
}

TEST_F(InputTest, ClicksAndMovesOnTheSurfaceHitTheTopMostGraphicalControl) {
    // Events go to the window itself, which has to find the graphical control under the point.
    QWidget* w = window();
    // imgTarget lies over lblUnder; the click lands on the image.
    mouse(w, QEvent::MouseButtonPress, px(1000, 3700));
    mouse(w, QEvent::MouseButtonRelease, px(1000, 3700));
    EXPECT_EQ(win->imageClicks, 1);
    EXPECT_EQ(win->labelClicks, 0);
    // Beside the image, the label takes it.
    mouse(w, QEvent::MouseButtonPress, px(300, 3700));
    mouse(w, QEvent::MouseButtonRelease, px(300, 3700));
    EXPECT_EQ(win->labelClicks, 1);
    // Press on the image, release elsewhere: no click.
    mouse(w, QEvent::MouseButtonPress, px(1000, 3700));
    mouse(w, QEvent::MouseButtonRelease, px(8700, 4300));
    EXPECT_EQ(win->imageClicks, 1);

    // Moves: an enabled image takes them; a disabled one passes them to the window.
    mouse(w, QEvent::MouseMove, px(1000, 3700));
    EXPECT_EQ(win->imageMoves, 1);
    EXPECT_EQ(win->formMoves, 0);
    // The point lies on imgNatural; being disabled, it passes the move on to the window's handler.
    mouse(w, QEvent::MouseMove, px(2000, 3500));  // imgNatural, disabled
    EXPECT_EQ(win->imageMoves, 1);
    EXPECT_EQ(win->formMoves, 1);

    // A disabled image takes no click.
    host.dispatch([&] { ctl("imgTarget").setEnabled(false); });
    mouse(w, QEvent::MouseButtonPress, px(1000, 3700));
    mouse(w, QEvent::MouseButtonRelease, px(1000, 3700));
    EXPECT_EQ(win->imageClicks, 1);
}

TEST_F(InputTest, PictureBoxGetsItsOwnMovesInItsOwnUnits) {
    float gotX = -1, gotY = -1;
    // The handler's x and y arrive in the picture box's own scale, not in twips.
    ctl("picPlot").onMouseMove = [&](int, int, float x, float y) {
        gotX = x;
        gotY = y;
    };
    QWidget* pic = view.widget(ctl("picPlot"));
    ASSERT_NE(pic, nullptr);
    // The client area starts 2 pixels in; 98 pixels across 196 is half the 1000 units.
    mouse(pic, QEvent::MouseMove, QPointF(2 + 98, 2 + 39));
    EXPECT_NEAR(gotX, 500, 1);
    EXPECT_NEAR(gotY, 250, 1);
    // The move reaches the picture box alone, not the window behind it.
    EXPECT_EQ(win->formMoves, 0);
}

TEST_F(InputTest, ClosingTheWindowAsksTheFormToUnload) {
    // The refusal keeps the form loaded and the window open; the unload mode tells the close came
    // from the window's control menu.
    win->refuseUnload = true;
    window()->close();
    EXPECT_EQ(win->queryUnloads, 1);
    EXPECT_EQ(win->lastUnloadMode, ui::UnloadMode::FormControlMenu);
    EXPECT_TRUE(win->isLoaded());
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());

    // The second close is allowed: the unload runs, the view drops its window, and the widget is
    // gone once pending deletions are flushed.
    win->refuseUnload = false;
    QPointer<QWidget> old = window();
    old->close();
    EXPECT_EQ(win->queryUnloads, 2);
    EXPECT_EQ(win->unloads, 1);
    EXPECT_FALSE(win->isLoaded());
    EXPECT_EQ(window(), nullptr);
    flushDeletes();
    EXPECT_TRUE(old.isNull());
}

TEST_F(InputTest, HandlerErrorIsReportedNotThrownThroughQt) {
    std::vector<std::string> seen;
    host.setErrorReporter([&](const std::string& e) { seen.push_back(e); });
    // The out-of-range write fails inside the click handler; the host must catch it and pass one
    // message naming the control to the reporter, while click returns normally.
    win->onCmdClick = [&] { ctl("hsbReversed").setValue(1000); };  // outside its range
    widgetOf<QPushButton>("cmdFire")->click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("hsbReversed"), std::string::npos) << seen[0];
}

}  // namespace
}  // namespace viewtest
