// Handlers that unload their own window, reached through the real widgets: after the
// handler the view touches neither the destroyed control nor its stored handler.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "tests/view/ViewFixture.h"

namespace viewtest {
namespace {

class UnloadFromViewTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        win = &shown();
    }
    TestWindow* win = nullptr;
    int ran = 0;

    // The handler: unloads the window, then reads its captures.
    std::function<void()> unloadingHandler() {
        return [this] {
            win->unload();
            ++ran;
        };
    }
    void expectUnloaded() {
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(win->isLoaded());
        flushDeletes();
        EXPECT_EQ(view.window(*win), nullptr);
    }
};

// Delete edits without a typed key: the new text goes to the model, whose Change
// handler unloads the window before the caret would be written back.
TEST_F(UnloadFromViewTest, AnEditWhoseChangeHandlerUnloadsTheWindow) {
    auto* edit = widgetOf<QLineEdit>("txtName");
    ASSERT_NE(edit, nullptr);
    host.dispatch([&] { ctl("txtName").setText("hello"); });
    ctl("txtName").onChange = unloadingHandler();
    edit->setCursorPosition(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
    expectUnloaded();
}

TEST_F(UnloadFromViewTest, AMouseMoveWhoseHandlerUnloadsTheWindow) {
    const auto handler = unloadingHandler();
    ctl("imgTarget").onMouseMove = [handler](int, int, float, float) { handler(); };
    QWidget* w = window();
    ASSERT_NE(w, nullptr);
    const QPointF onImage(1000 / 15.0, 3700 / 15.0);
    QMouseEvent move(QEvent::MouseMove, onImage, w->mapToGlobal(onImage), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    expectUnloaded();
}

}  // namespace
}  // namespace viewtest
