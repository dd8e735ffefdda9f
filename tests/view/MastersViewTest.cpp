// The Masters list, the About box and the Help pop-up on the real view, with
// screenshots for a person to look at.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "game/About.h"
#include "game/frmMasters.h"
#include "qtview/Widgets.h"
#include "tests/view/GameViewFixture.h"

namespace {

class MastersViewTest : public viewtest::GameViewTest {
protected:
    game::frmMasters& masters() { return app->form<game::frmMasters>(); }
    std::string listPath() const { return folder.filePath("Masters.txt").toStdString(); }
    std::string readList() const {
        std::ifstream in(listPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void key(QWidget* w, int k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &release);
    }
};

// A name typed in the real box, with characters in and outside the code page, then Enter.
TEST_F(MastersViewTest, NameTypedAndListShown) {
    std::ofstream(listPath(), std::ios::binary)
        << "Ann Lee - Grand Master of Korvane\r\nZo\xEB Martin - Master of Korvane\r\nBo Ek - Master of Korvane\r\n";
    host.dispatch([&] {
        korvane().show();
        korvane().Label17->setCaption("45");
        masters().OpenForName();
    });
    auto* edit = dynamic_cast<QLineEdit*>(view->widget(*masters().Text1));
    auto* list = dynamic_cast<qtview::ListWidget*>(view->widget(*masters().List1));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(view->window(masters())->focusWidget(), edit);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->rowText(1), QString::fromUtf8("Zo\u00EB Martin - Master of Korvane"));

    for (QChar ch : QString::fromUtf8("Ren\u00E9e \u0141 \u20AC")) key(edit, ch.toUpper().unicode(), QString(ch));
    EXPECT_EQ(masters().Text1->text(), "Ren\u00E9e ? \u20AC");
    const QImage panel = shot(masters(), "masters-name-panel.png");
    EXPECT_EQ(panel.width() / panel.devicePixelRatio(), 11085 / 15);
    // The list on its cyan ground, and the shield's red ground beside it.
    EXPECT_EQ(at(panel, 2600, 4800), QColor(0, 255, 255));
    const QColor ground = at(panel, 300, 300);
    EXPECT_GT(ground.red(), 120);
    EXPECT_LT(ground.green(), 60);

    key(edit, Qt::Key_Return, "\r");
    EXPECT_FALSE(edit->isVisible());
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->rowText(3), QString::fromUtf8("Ren\u00E9e ? \u20AC - Grand Master of Korvane"));
    EXPECT_EQ(readList(),
              "Ann Lee - Grand Master of Korvane\r\nZo\xEB Martin - Master of Korvane\r\nBo Ek - Master of Korvane\r\n"
              "Ren\xE9" "e ? \x80 - Grand Master of Korvane\r\n");
    shot(masters(), "masters-list.png");
}

// A row is one line: an entry of nearly 1 MiB shows its beginning, then an ellipsis,
// and the list keeps the whole entry.
TEST_F(MastersViewTest, ALongEntryShowsItsBeginning) {
    const std::size_t length = (std::size_t(1) << 20) - 16;
    std::ofstream(listPath(), std::ios::binary) << std::string(length, 'M') << "\r\nAnn\r\n";
    host.dispatch([&] {
        korvane().show();
        korvane().mnuMasters_Click();
    });
    auto* list = dynamic_cast<qtview::ListWidget*>(view->widget(*masters().List1));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    const QString shown = list->rowText(0);
    EXPECT_EQ(shown, QString(4000, QChar('M')) + QChar(0x2026));
    EXPECT_EQ(list->rowText(1), QStringLiteral("Ann"));
    EXPECT_EQ(masters().List1->items().at(0).size(), length);
    shot(masters(), "masters-long-entry.png");
}

TEST_F(MastersViewTest, AboutBox) {
    host.dispatch([&] {
        korvane().show();
        korvane().mnuAbout_Click();
    });
    const QImage box = shot(app->form<game::About>(), "about-box.png");
    EXPECT_EQ(box.width() / box.devicePixelRatio(), 4305 / 15);
    EXPECT_EQ(at(box, 900, 160), QColor(255, 192, 192));  // the panel's ground
}

// The pop-up over the main window, grabbed while the menu is open, then dismissed. The
// picture shows the menu at the point the window asks for (the test screen is narrower
// than the window, so the real menu is pushed back from its edge).
TEST_F(MastersViewTest, HelpPopupOverTheMainWindow) {
    host.dispatch([&] { korvane().show(); });
    QWidget* main = view->window(korvane());
    ASSERT_NE(main, nullptr);
    QStringList items;
    QRect menuFrame, screen;
    const QPoint point(13200 / 15, 6680 / 15);
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" : a->text());
        menuFrame = menu->frameGeometry();
        screen = menu->screen()->geometry();
        const QImage window = main->grab().toImage();
        const QImage popup = menu->grab().toImage();
        const qreal ratio = window.devicePixelRatio();
        QImage image(QSize(std::max(window.width(), int((point.x() + menu->width()) * ratio)), window.height()),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawImage(QPoint(0, 0), window);
        p.drawImage(point, popup);
        p.end();
        save(image, "help-popup.png");
        menu->close();
    });
    host.dispatch([&] { korvane().cmdHelp->userClick(); });
    EXPECT_EQ(items, (QStringList{"Introduction", "Scenario", "Rules of the Game", "-", "Analysis", "Code", "Masters",
                                  "-", "About Korvane", "Printing", "Readme", "Uninstall"}));
    // The top left corner at the point, unless the screen's edge pushed the menu back.
    const QPoint wanted = main->mapToGlobal(point);
    EXPECT_EQ(menuFrame.top(), wanted.y());
    EXPECT_EQ(menuFrame.left(), std::min(wanted.x(), screen.right() + 1 - menuFrame.width()));
}

}  // namespace
