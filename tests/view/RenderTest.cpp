// The test window drawn by the real view: a screenshot for a person to look at, and the
// pixels that show each drawing rule at work.

#include <QFontDatabase>
#include <QRegularExpression>
#include <QFontInfo>
#include <QWindow>

#include "qtview/Look.h"
#include "qtview/Widgets.h"
#include "tests/view/ViewFixture.h"

namespace viewtest {
namespace {

class RenderTest : public ViewFixture {
protected:
    QImage shot() { return window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The pixel at a point of the window's client area given in twips.
    static QColor at(const QImage& img, float xTw, float yTw) { return img.pixelColor(int(xTw / 15), int(yTw / 15)); }
};

TEST_F(RenderTest, TestWindowRendersAndIsSaved) {
    shown();
    const QImage img = shot();
    ASSERT_EQ(img.size(), QSize(600, 440));
    const QString dir = QStringLiteral(KORVANE_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(img.save(dir + "/test-window.png"));

    const QColor back(224, 224, 224);
    struct Probe {
        const char* what;
        float xTw, yTw;
        QColor expected;
    };
    const Probe probes[] = {
        {"form background", 8700, 4300, back},
        {"label background in the inactive-title system colour", 150, 150, QColor(128, 128, 128)},
        {"hidden label not drawn", 300, 1700, back},
        {"label in a hidden picture box not shown", 7200, 300, back},
        // picPlot: left 3900, client inset 30, user scale 1000 x 1000 over 2940 x 2340 twips
        {"point plotted at (500, 500) in user units", 3900 + 30 + 1470, 120 + 30 + 1170, QColor(255, 0, 0)},
        {"circle filled at its centre", 1920 + 405, 2100 + 225, QColor(0, 160, 0)},
        {"circle in a wide box keeps to the smaller side", 1920 + 30, 2100 + 225, back},
        {"rectangle filled", 120 + 400, 2100 + 225, QColor(0, 128, 255)},
        {"oval has no fill", 1020 + 405, 2100 + 225, back},
        {"thick solid line", 1800, 2760, QColor(255, 0, 0)},
        {"stretched image centre", 600 + 450, 3300 + 450, QColor(220, 0, 0)},
        {"transparent image corner shows the label below", 600 + 20, 3300 + 20, QColor(255, 255, 255)},
        {"3-D panel background", 3900 + 60, 3450 + 300, QColor(255, 192, 192)},
    };
    for (const Probe& p : probes) {
        const QColor got = at(img, p.xTw, p.yTw);
        EXPECT_EQ(got.rgb(), p.expected.rgb()) << p.what << ": got " << got.name().toStdString() << " expected "
                                              << p.expected.name().toStdString();
    }

    // Styled 1-pixel lines alternate between ink and background along their length.
    struct Styled {
        const char* what;
        float yTw;
    };
    for (const Styled& s : {Styled{"dashed", 2880}, Styled{"dotted", 2970}}) {
        int ink = 0, gap = 0;
        const int y = int(s.yTw / 15);
        for (int x = 10; x < 240; ++x) (img.pixelColor(x, y) == QColor(0, 0, 0) ? ink : gap)++;
        EXPECT_GT(ink, 20) << s.what;
        EXPECT_GT(gap, 20) << s.what;
    }
}

TEST_F(RenderTest, NamesCaptionsAndItemsStayPlainText) {
    TestWindow& w = shown();
    // The title keeps its "[*]"; list entries keep their angle brackets and ampersands.
    ASSERT_NE(window()->windowHandle(), nullptr);
    EXPECT_EQ(window()->windowHandle()->title(), QString::fromStdString(w.caption()));
    auto* list = widgetOf<qtview::ListWidget>("lstNames");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->rowText(1), QStringLiteral("<b>Bold?</b>"));
    EXPECT_EQ(list->rowText(2), QStringLiteral("Grace & Co"));
}

TEST_F(RenderTest, FontTableMapsTheWindowsFacesToInstalledOnes) {
    struct Case {
        const char* name;
        int minWeight;
    };
    const QStringList installed = QFontDatabase::families();
    for (const Case& c : {Case{"MS Sans Serif", QFont::Normal}, Case{"Arial", QFont::Normal},
                          Case{"Arial Black", QFont::Bold}, Case{"Mural Script", QFont::Normal}}) {
        const QFont f = qtview::toQFont(c.name, 9.75f, false, false, false);
        EXPECT_TRUE(installed.contains(f.family())) << c.name << " maps to " << f.family().toStdString();
        EXPECT_GE(QFontInfo(f).weight(), c.minWeight) << c.name;
        EXPECT_EQ(f.pixelSize(), 13) << c.name;  // 9.75 points at 96 dots per inch
    }
    // The script face is not one of the sans faces.
    EXPECT_NE(qtview::fontFace("Mural Script").family, qtview::fontFace("Arial").family);
    // A face listed with its foundry ("Z003 [urw]") is found by its name all the same.
    if (!installed.filter(QRegularExpression("^Z003( \\[|$)")).isEmpty()) {
        EXPECT_TRUE(qtview::fontFace("Mural Script").family.startsWith("Z003"));
    }
}

TEST_F(RenderTest, SystemColoursComeFromOneTable) {
    struct Case {
        ui::Colour colour;
        QColor expected;
    };
    const Case cases[] = {
        {ui::sys::InactiveTitle, QColor(128, 128, 128)}, {ui::sys::ActiveTitle, QColor(0, 0, 128)},
        {ui::sys::ButtonFace, QColor(212, 208, 200)},    {ui::sys::WindowBackground, QColor(255, 255, 255)},
        {ui::sys::WindowText, QColor(0, 0, 0)},          {0x8000000Eu, QColor(255, 255, 255)},
        {0x80000018u, QColor(255, 255, 225)},            {ui::rgb(128, 128, 0), QColor(128, 128, 0)},
        {0x00FFC0C0u, QColor(192, 192, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(qtview::toQColor(c.colour), c.expected) << std::hex << c.colour;
}

// A focused button shows the keyboard focus as a thin dotted rectangle inside its face
// and keeps its 3-D edge: no dark frame that would read as the default button.
TEST_F(RenderTest, FocusIsADottedRectangleNotAFrame) {
    shown();
    QWidget* button = widgetOf<QWidget>("cmdFire");
    ASSERT_NE(button, nullptr);
    const QImage plain = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    window()->activateWindow();
    host.dispatch([&] { host.setFocus(ctl("cmdFire")); });
    ASSERT_TRUE(runUntil([&] { return button->hasFocus(); }));
    const QImage focused = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plain.size(), focused.size());

    // The outer edge is unchanged: every pixel of the outermost ring as without focus.
    const int w = focused.width(), h = focused.height();
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(focused.pixel(x, 0), plain.pixel(x, 0)) << "top edge at " << x;
        EXPECT_EQ(focused.pixel(x, h - 1), plain.pixel(x, h - 1)) << "bottom edge at " << x;
    }
    // The focus rectangle, three pixels inside the face: black dots on every other
    // pixel along its top side, away from the caption.
    const int y = 3;
    int dots = 0, gaps = 0;
    for (int x = 4; x < w - 4; ++x) {
        if (focused.pixelColor(x, y) == QColor(Qt::black)) ++dots;
        else ++gaps;
        EXPECT_NE(focused.pixelColor(x, y) == QColor(Qt::black), focused.pixelColor(x + 1, y) == QColor(Qt::black))
            << "no two neighbours alike at " << x;
    }
    EXPECT_GT(dots, (w - 8) / 2 - 2);
    EXPECT_GT(gaps, (w - 8) / 2 - 2);
}

}  // namespace
}  // namespace viewtest
