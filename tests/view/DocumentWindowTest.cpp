// The Help documents in their real windows: each one rendered and saved as a screenshot
// for a person to look at, laid out without a horizontal scroll and with no text cut by
// the window's edge; selection by mouse and keyboard, and Copy to the real clipboard.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontInfo>
#include <QRawFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <fstream>
#include <string>

#include "documents/Analysis.h"
#include "freefall/projectile.h"
#include "trajectory/frmTrajectory.h"
#include "qtview/RichTextView.h"
#include "ui/LayoutWork.h"
#include "ui/RichText.h"
#include "tests/view/GameViewFixture.h"

namespace {

class DocumentWindowTest : public viewtest::GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        host.dispatch([&] { korvane().show(); });
    }
    documents::Analysis& analysis() { return app->form<documents::Analysis>(); }
    QTextEdit* editOf(ui::Control& c) { return dynamic_cast<QTextEdit*>(view->widget(c)); }
    // Puts `rtf` in place of `file`, "Help/Rules.rtf" or "Readme.rtf", and opens it with its
    // menu item: the box it is shown in.
    QTextEdit* open(const std::string& file, const std::string& rtf) {
        std::ofstream(folder.path().toStdString() + "/" + file, std::ios::binary) << rtf;
        const bool readme = file == "Readme.rtf";
        host.dispatch([&] { (readme ? korvane().mnuReadme : korvane().mnuRules)->userClick(); });
        return editOf(readme ? *korvane().txtReadme : *analysis().rtbMath);
    }
    // The model's selected text in the box `file` is shown in.
    std::string selectedIn(const std::string& file) {
        return file == "Readme.rtf" ? korvane().txtReadme->selText() : analysis().rtbMath->selText();
    }

    // Every laid-out line of `edit` ends inside `window`'s client area, and no line
    // needs a horizontal scroll. Monospaced paragraphs (quoted code) stay on one line.
    static void expectFits(QTextEdit* edit, QWidget* window) {
        EXPECT_EQ(edit->horizontalScrollBar()->maximum(), 0);
        QTextDocument* doc = edit->document();
        const int rightEdge = window->width();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QRectF box = doc->documentLayout()->blockBoundingRect(b);
            QTextLayout* layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const double right = box.x() + line.x() + line.naturalTextWidth();
                const int onWindow = edit->viewport()->mapTo(window, QPoint(int(std::ceil(right)), 0)).x();
                EXPECT_LE(onWindow, rightEdge) << "cut off: " << b.text().toStdString();
            }
            // Every character has a glyph in the face its run maps to: no box, and no
            // search through the system's fonts for a stand-in.
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const QRawFont face = QRawFont::fromFont(f.charFormat().font());
                for (const char32_t c : f.text().toUcs4()) {
                    if (c > ' ' && c != QChar::LineSeparator) {
                        EXPECT_TRUE(face.supportsCharacter(c)) << "no glyph for U+" << std::hex << unsigned(c)
                                                               << " in " << f.charFormat().font().family().toStdString();
                    }
                }
            }
            const bool code = b.begin() != b.end() && QFontInfo(b.begin().fragment().charFormat().font()).fixedPitch();
            if (code && !b.text().trimmed().isEmpty()) {
                EXPECT_EQ(layout->lineCount(), 1) << "code line wraps: " << b.text().toStdString();
            }
        }
    }
};

TEST_F(DocumentWindowTest, EveryDocumentFitsItsWindow) {
    const struct {
        ui::Ref* item;
        const char* shot;
        bool fitsWithoutScrolling;  // the small windows show their whole text
    } docs[] = {
        {&korvane().mnuIntro, "document-introduction.png", false},
        {&korvane().mnuScenario, "document-scenario.png", true},
        {&korvane().mnuRules, "document-rules.png", true},
        {&korvane().mnuPhysics, "document-analysis.png", false},
        {&korvane().mnuCodeSegment, "document-code.png", false},
        {&korvane().mnuPrint, "document-printing.png", true},
    };
    for (const auto& d : docs) {
        SCOPED_TRACE(d.shot);
        host.dispatch([&] { (*d.item)->userClick(); });
        ASSERT_TRUE(analysis().isLoaded());
        QWidget* window = view->window(analysis());
        QTextEdit* edit = editOf(*analysis().rtbMath);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_FALSE(edit->document()->isEmpty());
        expectFits(edit, window);
        // No button shown is cut by the window's lower edge.
        for (const QPushButton* b : window->findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                EXPECT_TRUE(window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())))
                    << b->text().toStdString() << " ends at " << b->mapTo(window, QPoint(0, b->height())).y()
                    << " in a window " << window->height() << " tall";
            }
        }
        if (d.item == &korvane().mnuScenario) shot("main-window-place-names.png");
        if (d.fitsWithoutScrolling) {
            EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);
        }
        // A long document is saved page by page.
        QScrollBar* bar = edit->verticalScrollBar();
        for (int page = 1, at = 0;; ++page, at += bar->pageStep()) {
            bar->setValue(at);
            const QString name = QString(d.shot).replace(".png", page == 1 ? ".png" : QString("-%1.png").arg(page));
            shot(analysis(), name.toStdString().c_str());
            if (at >= bar->maximum()) break;
        }
        bar->setValue(0);
    }
}

TEST_F(DocumentWindowTest, ReadmeFitsItsBoxOverTheMap) {
    host.dispatch([&] { korvane().mnuReadme->userClick(); });
    QTextEdit* edit = editOf(*korvane().txtReadme);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_FALSE(edit->document()->isEmpty());
    expectFits(edit, edit);  // the box lies wholly inside the map
    auto* close = dynamic_cast<QPushButton*>(view->widget(*korvane().cmdCloseReadme));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    shot("main-window-readme.png");
    close->click();
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(DocumentWindowTest, MouseAndKeyboardSelectionEnableCopyWhichPutsPlainText) {
    host.dispatch([&] { korvane().mnuRules->userClick(); });
    QTextEdit* edit = editOf(*analysis().rtbMath);
    auto* copy = dynamic_cast<QPushButton*>(view->widget(*analysis().cmdCopy));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());

    // A press and release at one point places the caret and selects nothing.
    QWidget* vp = edit->viewport();
    const QRectF first = edit->document()->documentLayout()->blockBoundingRect(edit->document()->begin());
    const QPointF start(first.left() + 2, first.center().y());
    auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, vp->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &e);
    };
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
    EXPECT_FALSE(copy->isEnabled());

    // A drag across the title selects it: Copy comes on.
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(first.right() - 2, first.center().y()), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(first.right() - 2, first.center().y()), Qt::NoButton);
    EXPECT_GT(analysis().rtbMath->selLength(), 0);
    EXPECT_TRUE(copy->isEnabled());

    // The keyboard: Home, then Shift+End selects the first line.
    auto key = [&](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods);
        QCoreApplication::sendEvent(edit, &release);
    };
    key(Qt::Key_Home);
    EXPECT_EQ(analysis().rtbMath->selLength(), 0);
    EXPECT_TRUE(copy->isEnabled());  // stays on
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(analysis().rtbMath->selText(), "Rules of the Game");

    QGuiApplication::clipboard()->setText("before");
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Rules of the Game"));

    // Select all and copy: plain text, lines ending in LF on this platform.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(analysis().rtbMath->selLength(), int(analysis().rtbMath->text().size()));
    copy->click();
    const QString all = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(all.startsWith(QStringLiteral("Rules of the Game\nRounds.")));
    EXPECT_FALSE(all.contains(QLatin1Char('\r')));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

TEST_F(DocumentWindowTest, ButtonsOpenTheDemonstratorsAndCancelClosesThemAll) {
    host.dispatch([&] { korvane().mnuPhysics->userClick(); });
    auto button = [&](ui::Ref& r) { return dynamic_cast<QPushButton*>(view->widget(*r)); };
    QPushButton* projectile = button(analysis().cmdFreeFall);
    QPushButton* trajectory = button(analysis().cmdTrajectory);
    ASSERT_NE(projectile, nullptr);
    ASSERT_NE(trajectory, nullptr);
    projectile->click();
    trajectory->click();
    auto& proj = app->form<freefall::projectile>();
    auto& traj = app->form<trajectory::frmTrajectory>();
    ASSERT_NE(view->window(proj), nullptr);
    ASSERT_NE(view->window(traj), nullptr);
    EXPECT_TRUE(view->window(proj)->isVisible());
    EXPECT_TRUE(view->window(traj)->isVisible());
    EXPECT_EQ(view->window(proj)->pos(), view->window(traj)->pos());

    button(analysis().cmdCancel)->click();
    EXPECT_FALSE(analysis().isLoaded());
    EXPECT_FALSE(proj.isLoaded());
    EXPECT_FALSE(traj.isLoaded());
    EXPECT_EQ(view->window(analysis()), nullptr);
    EXPECT_EQ(view->window(proj), nullptr);
    EXPECT_EQ(view->window(traj), nullptr);
}

// Documents that once kept Qt's layout busy for good, in the document window and in the
// readme box. Their spacing is capped, and a page that would grow taller than the limit
// is cut with a note; each check of the layout comes only after what keeps it bounded.
TEST_F(DocumentWindowTest, DocumentsTallerThanTheLayoutCanTakeOpenCutShort) {
    std::string spaced = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
    for (int i = 1; i <= 15; ++i) spaced += "\\sb10000000 Rule " + std::to_string(i) + "\\par ";
    spaced += "}";
    std::string huge = "{\\rtf1\\ansi\\fs3276 ";
    for (int i = 0; i < 4500; ++i) huge += "Big\\par ";
    huge += "}";
    const struct {
        const char* what;
        const char* file;
        const std::string& rtf;
        bool cut;
    } cases[] = {
        {"15 paragraphs with a huge space before each", "Help/Rules.rtf", spaced, false},
        {"4,500 paragraphs at the largest font", "Help/Rules.rtf", huge, true},
        {"the same in the readme box", "Readme.rtf", huge, true},
    };
    // What the box will be given, in a document that is never laid out: only if it is
    // bounded may the window open, or a fault would hang the test instead of failing it.
    auto expectBounded = [](const QTextDocument& doc, bool cut) {
        double spacing = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            spacing += b.blockFormat().topMargin() + b.blockFormat().bottomMargin();
        EXPECT_LT(spacing, qtview::MaxShownHeightPx);
        EXPECT_EQ(qtview::shownCut(doc), cut);
        if (cut) {
            EXPECT_LT(doc.blockCount(), 4500);
            EXPECT_EQ(doc.lastBlock().text().toStdString(), "The rest of this document is too long to be shown.");
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument unlaid;
        qtview::fillDocument(unlaid, ui::parseRtf(c.rtf));
        expectBounded(unlaid, c.cut);
        ASSERT_FALSE(HasFailure());

        QTextEdit* edit = open(c.file, c.rtf);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        QTextDocument* doc = edit->document();
        expectBounded(*doc, c.cut);
        EXPECT_LT(doc->documentLayout()->documentSize().height(), qtview::MaxShownHeightPx);
        EXPECT_TRUE(doc->lastBlock().isVisible());
        // The note is none of the document's text: selecting everything selects what is shown.
        edit->selectAll();
        const std::string selected = selectedIn(c.file);
        EXPECT_EQ(selected.find("too long"), std::string::npos);
        EXPECT_NE(selected.find(c.cut ? "Big" : "Rule 15"), std::string::npos);
    }
}

// Small documents that once kept Qt busy for seconds or minutes, in the document window
// and in the readme box: a new font size with every letter of one word, where Qt loads
// fonts over and over, and thousands of tabs after tab stops, where it measures the rest
// of the paragraph for every tab. The reader keeps only what a view lays out at once, and
// the box shows it with the note; the window opens only once that is checked.
TEST_F(DocumentWindowTest, DocumentsThatKeptQtBusyOpenCutShort) {
    std::string sizes = "{\\rtf1 ";
    for (int i = 0; i < 500; ++i) sizes += "\\fs" + std::to_string(1 + (i * 7) % 3276) + " x";
    sizes += "}";
    std::string tabs = "{\\rtf1\\pard";
    for (int i = 1; i <= 64; ++i) tabs += "\\tx" + std::to_string(100 * i);
    tabs += " ";
    for (int i = 0; i < 20000; ++i) tabs += "\\tab ";
    tabs += "}";
    const struct {
        const char* what;
        const char* file;
        const std::string& rtf;
    } cases[] = {
        {"500 sizes in one word", "Help/Rules.rtf", sizes},
        {"the same in the readme box", "Readme.rtf", sizes},
        {"20,000 tabs after 64 tab stops", "Help/Rules.rtf", tabs},
        {"the same in the readme box", "Readme.rtf", tabs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::RichDocument rich = ui::parseRtf(c.rtf);
        ASSERT_TRUE(rich.cut);
        ASSERT_LE(ui::layoutWorkOf(rich), ui::MaxLayoutWork + ui::MaxStepWork);

        QTextEdit* edit = open(c.file, c.rtf);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        EXPECT_TRUE(qtview::shownCut(*edit->document()));
        EXPECT_EQ(edit->document()->lastBlock().text().toStdString(), "The rest of this document is too long to be shown.");
        edit->selectAll();
        EXPECT_EQ(selectedIn(c.file), rich.plainText());
    }
}

// Laid out at the measuring width, a page over the limit ends after the last line that
// fits, inside a paragraph if need be, followed by the note; places in the note are the
// end of the text shown. A document the reader cut gets the same note.
TEST(RichTextView, ADocumentOverTheHeightLimitEndsAfterTheLastLineThatFits) {
    ui::RichDocument rich;
    ui::RichParagraph tall;
    tall.runs.push_back({std::string(6000, 'W'), "Arial", 150});  // one letter a line
    rich.paragraphs = {tall};
    QTextDocument qd;
    qd.setTextWidth(qtview::MeasureWidthPx);
    qtview::fillDocument(qd, rich);
    ASSERT_TRUE(qtview::shownCut(qd));
    ASSERT_EQ(qd.blockCount(), 2);
    const int shown = int(qd.begin().text().size());
    EXPECT_GT(shown, 1000);
    EXPECT_LT(shown, 6000);
    const double height = qd.documentLayout()->documentSize().height();
    EXPECT_LE(height, qtview::MaxShownHeightPx);
    EXPECT_GT(height, qtview::MaxShownHeightPx - 2 * qd.begin().layout()->lineAt(0).height() - 100);
    EXPECT_EQ(qtview::modelPosition(qd, qd.lastBlock().position() + 5), shown);
    EXPECT_EQ(qtview::qtPosition(qd, 5999), shown);

    ui::RichDocument short_;
    short_.paragraphs = {ui::RichParagraph{}};
    short_.paragraphs[0].runs.push_back({"Read so far", "Arial", 10});
    short_.cut = true;
    qtview::fillDocument(qd, short_);
    EXPECT_TRUE(qtview::shownCut(qd));
    EXPECT_EQ(qd.begin().text(), QStringLiteral("Read so far"));
    short_.cut = false;
    qtview::fillDocument(qd, short_);
    EXPECT_FALSE(qtview::shownCut(qd));
    EXPECT_EQ(qd.blockCount(), 1);
}

TEST(RichTextView, FormulasKeepTheirRaisedAndLoweredPartsTabsAndIndents) {
    ui::RichDocument doc;
    ui::RichParagraph p;
    p.leftIndentTw = 720;
    p.rightIndentTw = 150;
    p.tabStopsTw = {3240};
    p.runs.push_back({"v", "Times New Roman", 12});
    p.runs.push_back({"x", "Times New Roman", 12, false, false, false, 0, ui::VerticalShift::Sub});
    p.runs.push_back({"\tt", "Times New Roman", 12});
    p.runs.push_back({"2", "Times New Roman", 12, false, false, false, 0, ui::VerticalShift::Super});
    doc.paragraphs = {p};
    QTextDocument qd;
    qtview::fillDocument(qd, doc);
    const QTextBlockFormat bf = qd.begin().blockFormat();
    EXPECT_DOUBLE_EQ(bf.rightMargin(), 10.0);
    ASSERT_EQ(bf.tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(bf.tabPositions()[0].position, (3240.0 - 720.0) / 15);  // from the indent
    auto formatAfter = [&](int pos) {
        QTextCursor c(&qd);
        c.setPosition(pos);
        return c.charFormat();
    };
    EXPECT_EQ(formatAfter(1).verticalAlignment(), QTextCharFormat::AlignNormal);     // v
    EXPECT_EQ(formatAfter(2).verticalAlignment(), QTextCharFormat::AlignSubScript);  // x
    EXPECT_EQ(formatAfter(4).verticalAlignment(), QTextCharFormat::AlignNormal);     // t
    EXPECT_EQ(formatAfter(5).verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

}  // namespace
