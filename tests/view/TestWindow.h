/*
 * Builds one shared set of test pictures and a form that lays out its controls in twips and counts
 * the events reaching them. testPictures() draws the pictures into a temporary folder on its first
 * call, and design() loads them by path while it adds each control under the form or under a
 * parent control. wire() looks controls up by the names design() gave them, so it needs design()
 * to have run first. Tests read the public counters, set the hooks onCmdClick, onTick and
 * keyFilter, and set refuseUnload to have the form turn down a close request.
 */
#pragma once
// A window holding one control of every kind, for the view tests and the view benchmark:
// a user-scaled picture box with plotted points and styled lines, shapes of each type, a
// label in system colours, images, buttons (one 3-D button with a picture), bars with
// normal and reversed ranges, a slider, text, list and rich text boxes, a timer and a menu.
// Its handlers count what reached them.

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "ui/App.h"
#include "ui/Form.h"

namespace viewtest {

// Pictures made for the test: an icon, an image with transparent corners, a button
// glyph. The 3-D button takes the smallest picture of the assets when there is one.
struct TestPictures {
    // Each member is a path to a saved file; button holds either the glyph's path or the path of a
    // file found among the assets.
    std::string icon, target, glyph, button;
};

// The pictures are made once, on the first call, and every later call returns the same paths.
inline const TestPictures& testPictures() {
    // Static, so the files outlive this call and every window reads the same files; the folder
    // goes when the program's statics are destroyed at exit.
    static QTemporaryDir dir;
    static TestPictures pics = [] {
        TestPictures p;
        auto save = [](const QImage& img, const QString& name) {
            const QString path = dir.filePath(name);
            img.save(path);
            return path.toStdString();
        };
        // A navy 32 x 32 square with a yellow 16 x 16 square in its middle, from 8 to 24 on each
        // axis.
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(QColor(0, 0, 128));
        {
            // The painter sits in its own block so it is destroyed, and its drawing finished,
            // before save() writes the image.
            QPainter pa(&icon);
            pa.fillRect(8, 8, 16, 16, QColor(255, 255, 0));
        }
        p.icon = save(icon, "icon.png");
        // A red disc on a transparent square.
        QImage target(40, 40, QImage::Format_ARGB32);
        // An ARGB32 image starts uninitialised, so it is cleared to alpha 0; the corners outside
        // the disc stay fully transparent.
        target.fill(Qt::transparent);
        {
            QPainter pa(&target);
            pa.setRenderHint(QPainter::Antialiasing);
            pa.setPen(Qt::NoPen);
            pa.setBrush(QColor(220, 0, 0));
            // The disc is 36 px across, inset 2 px from each side of the 40 px square.
            pa.drawEllipse(QRectF(2, 2, 36, 36));
        }
        p.target = save(target, "target.png");
        QImage glyph(24, 24, QImage::Format_ARGB32);
        glyph.fill(Qt::transparent);
        {
            QPainter pa(&glyph);
            pa.setRenderHint(QPainter::Antialiasing);
            pa.setBrush(QColor(255, 200, 0));
            pa.setPen(QPen(QColor(0, 0, 0), 1.5));
            pa.drawEllipse(QRectF(3, 3, 18, 18));
        }
        p.glyph = save(glyph, "glyph.png");
        // The glyph is the fallback, so button is set even when no assets folder is compiled in or
        // no asset fits.
        p.button = p.glyph;
#ifdef KORVANE_ASSETS_DIR
        // -1 means no fitting asset has been seen yet.
        qint64 best = -1;
        QDirIterator it(QStringLiteral(KORVANE_ASSETS_DIR), {"*.png", "*.bmp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            // QImageReader reads the size from the file's header; a file it cannot read gives an
            // invalid size, which the test below rejects.
            const QSize s = QImageReader(f).size();
            const qint64 area = qint64(s.width()) * s.height();
            // Keeps the smallest area within 64 x 40 px; a tie keeps the file found first.
            // Example: a 32 x 32 file (1024) beats a 48 x 40 one (1920), and a 70 x 10 file is
            // skipped for its width.
            if (s.isValid() && s.width() <= 64 && s.height() <= 40 && (best < 0 || area < best)) {
                best = area;
                p.button = f.toStdString();
            }
        }
#endif
        return p;
    }();
    return pics;
}

class TestWindow : public ui::Form {
public:
    // Registers the form under the name "frmTest".
    explicit TestWindow(ui::App& app) : Form(app, "frmTest") {}

    // What reached the handlers.
    int cmdClicks = 0, btnClicks = 0, imageClicks = 0, labelClicks = 0;
    int imageMoves = 0, formMoves = 0, picMoves = 0;
    int vsbChanges = 0, hsbChanges = 0, sliderChanges = 0, selChanges = 0, ticks = 0;
    int queryUnloads = 0, unloads = 0;
    // Stays FromCode until the first close request reports its own mode.
    ui::UnloadMode lastUnloadMode = ui::UnloadMode::FromCode;
    // When true, Form_QueryUnload sets cancel, so the unload is turned down.
    bool refuseUnload = false;
    std::vector<int> keys;
    std::vector<std::string> menuClicks;
    // Runs after the key is pushed onto keys, so keys always holds the key as typed, before any
    // change the filter makes.
    std::function<void(int&)> keyFilter;    // may change or swallow a key
    std::function<void()> onCmdClick;       // extra work for a click on cmdFire
    std::function<void()> onTick;

    // Geometry the tests look at, in twips.
    static constexpr float ClientW = 9000, ClientH = 6600;

protected:
    void design() override {
        using ui::Kind;
        const TestPictures& pics = testPictures();
        setCaption("View test [*] window");
        // The client size is set first: widthTw() and heightTw() then give the outer size, frame
        // included, which setGeometryTw keeps. 9000 x 6600 twips at 15 twips per pixel is a 600 x
        // 440 px client.
        setClientSizeTw(ClientW, ClientH);
        // Puts the outer left and top at 900 and 600 twips.
        setGeometryTw(900, 600, widthTw(), heightTw());
        setBackColor(ui::rgb(224, 224, 224));
        setIcon(ui::loadPicture(pics.icon));

        ui::Control& title = add(Kind::Label, "lblTitle");
        title.setGeometryTw(120, 120, 3600, 450);
        title.setCaption("Korvane <b>plain</b>");
        title.setBackColor(ui::sys::InactiveTitle);
        title.setForeColor(0x8000000Eu);  // highlight text
        title.setAlignment(ui::Alignment::Center);
        title.setFont({"Arial Black", 13.5f, true, true});

        ui::Control& wrap = add(Kind::Label, "lblWrap");
        wrap.setGeometryTw(120, 660, 3600, 900);
        wrap.setCaption("Click Search to find a target.            Then magnify the terrain and aim the gun.");
        wrap.setBorderStyle(ui::BorderStyle::Solid);
        wrap.setBackColor(ui::rgb(255, 255, 255));
        wrap.setForeColor(ui::rgb(0, 0, 0));
        wrap.setFont({"MS Sans Serif", 8.25f, true});

        ui::Control& hidden = add(Kind::Label, "lblHidden");
        hidden.setGeometryTw(120, 1650, 900, 300);
        hidden.setCaption("hidden");
        hidden.setBackColor(ui::rgb(255, 0, 255));
        hidden.setVisible(false);

        // A plot with a user scale of 1000 x 1000 units, y up from the bottom.
        ui::Control& pic = add(Kind::PictureBox, "picPlot");
        // The box is 3000 x 2400 twips; less its border, the client is 2940 x 2340 twips, so one
        // user unit is 2.94 twips across and 2.34 twips down.
        pic.setGeometryTw(3900, 120, 3000, 2400);
        pic.setBackColor(ui::rgb(255, 255, 255));
        pic.setScaleWidth(1000);
        pic.setScaleHeight(1000);
        // Lines and shapes inside picPlot are placed in its user units, not in twips.
        ui::Control& axisX = add(Kind::Line, "linAxisX", pic);
        axisX.setX1(0);
        axisX.setY1(900);
        axisX.setX2(1000);
        axisX.setY2(900);
        axisX.setBorderStyle(ui::BorderStyle::Dash);
        ui::Control& axisY = add(Kind::Line, "linAxisY", pic);
        axisY.setX1(100);
        axisY.setY1(0);
        axisY.setX2(100);
        axisY.setY2(1000);
        axisY.setBorderStyle(ui::BorderStyle::Dot);
        axisY.setBorderColor(ui::rgb(0, 0, 255));
        ui::Control& ball = add(Kind::Shape, "shpBall", pic);
        // Left 700, top 200, 100 units square, so the ball's centre is at (750, 250).
        ball.move(700, 200, 100, 100);
        ball.setShape(ui::ShapeType::Circle);
        ball.setFillStyle(ui::FillStyle::Solid);
        ball.setFillColor(ui::rgb(255, 255, 0));
        ui::Control& inPic = add(Kind::Label, "lblInPic", pic);
        inPic.move(150, 20, 500, 80);
        inPic.setCaption("user scale 1000 x 1000");
        inPic.setBackStyle(ui::BackStyle::Transparent);
        inPic.setForeColor(ui::rgb(0, 0, 0));
        pic.setDrawWidth(2);
        // Plots a parabola at 41 points, x from 100 to 900 in steps of 20. At x = 500, h = 800 and
        // the point lands at y = 100; at x = 100, h = 800 - 0.005 * 160000 = 0, so the point sits
        // on the x axis at y = 900.
        for (int i = 0; i <= 40; ++i) {
            const float x = 100 + i * 20.0f;
            const float h = 800 - 0.005f * (x - 500) * (x - 500);
            pic.pset(x, 900 - h, ui::rgb(128, 128, 0));
        }
        // Draw width goes back to 1 so the single red point at (500, 500) is plotted one unit
        // wide.
        pic.setDrawWidth(1);
        pic.pset(500, 500, ui::rgb(255, 0, 0));

        // A hidden picture box: what it holds is not shown.
        ui::Control& hiddenBox = add(Kind::PictureBox, "picHidden");
        hiddenBox.setGeometryTw(7050, 120, 1800, 600);
        hiddenBox.setVisible(false);
        // The label is added as a child of the hidden box, so it is hidden along with it.
        ui::Control& inHidden = add(Kind::Label, "lblInHidden", hiddenBox);
        inHidden.setGeometryTw(0, 0, 1700, 500);
        inHidden.setBackColor(ui::rgb(255, 0, 255));

        // Shapes of each type.
        struct ShapeDef { const char* name; ui::ShapeType type; float x; bool fill; ui::Colour colour; };
        const ShapeDef shapes[] = {
            {"shpRect", ui::ShapeType::Rectangle, 120, true, ui::rgb(0, 128, 255)},
            {"shpOval", ui::ShapeType::Oval, 1020, false, ui::rgb(0, 0, 0)},
            {"shpCircle", ui::ShapeType::Circle, 1920, true, ui::rgb(0, 160, 0)},
            {"shpRound", ui::ShapeType::RoundedRectangle, 2820, true, ui::rgb(255, 160, 0)},
        };
        // The shapes start 900 twips apart and are 810 wide, which leaves a 90-twip gap between
        // them. Unfilled shapes get a transparent back and a 2-wide border in their colour.
        for (const ShapeDef& d : shapes) {
            ui::Control& s = add(Kind::Shape, d.name);
            s.setGeometryTw(d.x, 2100, 810, 450);
            s.setShape(d.type);
            if (d.fill) {
                s.setFillStyle(ui::FillStyle::Solid);
                s.setFillColor(d.colour);
            } else {
                s.setBackStyle(ui::BackStyle::Transparent);
                s.setBorderColor(d.colour);
                s.setBorderWidth(2);
            }
        }

        // Lines: solid thick, dashed, dotted, dash-dot, and a diagonal.
        struct LineDef { const char* name; float y; float width; ui::BorderStyle style; ui::Colour colour; };
        const LineDef lines[] = {
            {"linSolid", 2760, 3, ui::BorderStyle::Solid, ui::rgb(255, 0, 0)},
            {"linDash", 2880, 1, ui::BorderStyle::Dash, ui::rgb(0, 0, 0)},
            {"linDot", 2970, 1, ui::BorderStyle::Dot, ui::rgb(0, 0, 0)},
            {"linDashDot", 3060, 1, ui::BorderStyle::DashDot, ui::sys::ActiveTitle},
        };
        for (const LineDef& d : lines) {
            ui::Control& l = add(Kind::Line, d.name);
            // Each line runs across from 120 to 3720 twips at its own height.
            l.setLineTw(120, d.y, 3720, d.y);
            l.setBorderWidth(d.width);
            l.setBorderStyle(d.style);
            l.setBorderColor(d.colour);
        }
        ui::Control& diag = add(Kind::Line, "linDiag");
        diag.setLineTw(3900, 2700, 6900, 3300);
        diag.setBorderWidth(2);
        diag.setBorderColor(ui::rgb(128, 0, 128));

        // Images: a label under a stretched image with alpha, and a second one at its natural size.
        ui::Control& under = add(Kind::Label, "lblUnder");
        under.setGeometryTw(120, 3300, 1500, 900);
        under.setCaption("under the image");
        under.setBackColor(ui::rgb(255, 255, 255));
        ui::Control& target = add(Kind::Image, "imgTarget");
        // The image covers the label's right part, from 600 to 1500 twips of the label's 120 to
        // 1620, and stretches the 40 px picture to 900 twips, which is 60 px.
        target.setGeometryTw(600, 3300, 900, 900);
        target.setStretch(true);
        target.setPicture(ui::loadPicture(pics.target));
        ui::Control& natural = add(Kind::Image, "imgNatural");
        natural.setGeometryTw(1800, 3300, 600, 600);
        natural.setPicture(ui::loadPicture(pics.target));
        // The natural-size image is disabled.
        natural.setEnabled(false);

        // Buttons.
        ui::Control& cmd = add(Kind::CommandButton, "cmdFire");
        cmd.setGeometryTw(120, 4380, 1500, 450);
        cmd.setCaption("Fire <i>now</i>");
        ui::Control& b3 = add(Kind::Button3D, "cmdSearch");
        b3.setGeometryTw(1740, 4380, 1200, 690);
        b3.setCaption("Search");
        b3.setPicture(ui::loadPicture(pics.button));
        b3.setFont({"MS Sans Serif", 8.25f, true});
        ui::Control& ball1 = add(Kind::Button3D, "cmdBall");
        ball1.setGeometryTw(3060, 4380, 600, 690);
        ball1.setPicture(ui::loadPicture(pics.glyph));
        ball1.setEnabled(false);
        // Index 0 makes this button element 0 of the cmdArr array; further elements come from
        // loadCopy.
        ui::Control& arr = add(Kind::CommandButton, "cmdArr", *this, 0);
        arr.setGeometryTw(120, 4920, 1500, 400);
        arr.setCaption("Array 0");

        ui::Control& panel = add(Kind::Panel3D, "pnlAbout");
        panel.setGeometryTw(3900, 3450, 3000, 600);
        panel.setBackColor(ui::rgb(255, 192, 192));
        panel.setCaption("Korvane Version 1.0\r\nA panel caption");
        panel.setForeColor(ui::rgb(0, 0, 0));

        // Bars: elevation-like (normal) and reversed (Min 350 at the left).
        ui::Control& vsb = add(Kind::VScrollBar, "vsbNormal");
        vsb.setGeometryTw(7050, 900, 255, 2400);
        vsb.setRange(290, 340);
        vsb.setChanges(1, 10);
        vsb.setValue(340);
        ui::Control& hsb = add(Kind::HScrollBar, "hsbReversed");
        hsb.setGeometryTw(3900, 4200, 3000, 255);
        // Min 350 is greater than max 290, so the bar's value runs backwards along it.
        hsb.setRange(350, 290);
        hsb.setChanges(1, 10);
        hsb.setValue(350);
        ui::Control& slider = add(Kind::Slider, "sldStep");
        slider.setGeometryTw(3900, 4560, 3000, 450);
        slider.setRange(0, 100);
        slider.setChanges(1, 5);
        slider.setValue(40);

        ui::Control& text = add(Kind::TextBox, "txtName");
        text.setGeometryTw(7440, 900, 1440, 360);
        text.setFont({"Arial", 9.75f});
        ui::Control& list = add(Kind::ListBox, "lstNames");
        list.setGeometryTw(7440, 1380, 1440, 1200);
        list.setBackColor(ui::rgb(0, 255, 255));
        list.setForeColor(ui::rgb(192, 0, 0));
        list.setFont({"Arial", 9.75f});
        for (const char* s : {"Ada", "<b>Bold?</b>", "Grace & Co"}) list.addItem(s);
        ui::Control& rich = add(Kind::RichTextBox, "rtbDoc");
        rich.setGeometryTw(120, 5400, 8760, 1080);
        rich.setBackColor(0x80000018u);  // tooltip background
        rich.setTextRTF(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 A {\\b bold} word and <i>no markup</i>.\\par"
            "\\qc Second paragraph, centred.\\par}");

        ui::Control& timer = add(Kind::Timer, "tmrTick");
        // The timer is disabled with interval 0; a test sets its own interval and enables it.
        timer.setInterval(0);
        timer.setEnabled(false);

        ui::Control& menu = add(Kind::Menu, "mnuHelp");
        menu.setCaption("Help");
        menu.setVisible(false);
        struct ItemDef { const char* name; const char* caption; bool enabled; bool visible; };
        // The divider item gets no handler in wire(), and the top-level Help menu is itself
        // hidden.
        const ItemDef items[] = {
            {"mnuIntro", "Introduction", true, true},  {"mnuDivider", "-", true, true},
            {"mnuOff", "Disabled item", false, true},  {"mnuGone", "Hidden item", true, false},
            {"mnuAbout", "About Korvane", true, true},
        };
        for (const ItemDef& d : items) {
            ui::Control& item = add(Kind::Menu, d.name, menu);
            item.setCaption(d.caption);
            item.setEnabled(d.enabled);
            item.setVisible(d.visible);
        }
    }

    void wire() override {
        // Counts the click first, then runs the optional extra work.
        control("cmdFire").onClick = [this] {
            ++cmdClicks;
            if (onCmdClick) onCmdClick();
        };
        control("cmdSearch").onClick = [this] { ++btnClicks; };
        control("imgTarget").onClick = [this] { ++imageClicks; };
        control("imgTarget").onMouseMove = [this](int, int, float, float) { ++imageMoves; };
        control("imgNatural").onMouseMove = [this](int, int, float, float) { ++imageMoves; };
        control("lblUnder").onClick = [this] { ++labelClicks; };
        onMouseMove = [this](int, int, float, float) { ++formMoves; };
        control("picPlot").onMouseMove = [this](int, int, float, float) { ++picMoves; };
        control("vsbNormal").onChange = [this] { ++vsbChanges; };
        control("hsbReversed").onChange = [this] { ++hsbChanges; };
        control("sldStep").onChange = [this] { ++sliderChanges; };
        control("rtbDoc").onSelChange = [this] { ++selChanges; };
        control("txtName").onKeyPress = [this](int& k) {
            keys.push_back(k);
            if (keyFilter) keyFilter(k);
        };
        control("tmrTick").onTimer = [this] {
            ++ticks;
            if (onTick) onTick();
        };
        // Each name points to a string literal, which lives for the whole program, so the captured
        // pointer stays valid inside the handler.
        for (const char* name : {"mnuIntro", "mnuOff", "mnuGone", "mnuAbout"})
            control(name).onClick = [this, name] { menuClicks.push_back(name); };
    }

    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override {
        ++queryUnloads;
        lastUnloadMode = mode;
        // cancel is written only when refusing; otherwise it keeps the value it came in with.
        if (refuseUnload) cancel = 1;
    }
    void Form_Unload(int&) override { ++unloads; }
};

}  // namespace viewtest
