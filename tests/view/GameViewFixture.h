#pragma once
// The game's main window on the real view, with the program's data in a temporary
// application folder; screenshots are saved for a person to look at.

#include <QDir>
#include <QImage>
#include <QString>

#include "game/Korvane.h"
#include "tests/view/ProgramViewFixture.h"

namespace viewtest {

class GameViewTest : public ProgramViewTest {
protected:
    game::Korvane& korvane() { return app->form<game::Korvane>(); }

    // A picture made by the test, saved beside the windows' screenshots.
    static QImage save(const QImage& image, const char* name) {
        QDir().mkpath(KORVANE_SCREENSHOT_DIR);
        image.save(QString(KORVANE_SCREENSHOT_DIR) + "/" + name);
        return image;
    }
    using ProgramViewTest::shot;
    QImage shot(const char* name) { return shot(korvane(), name); }
};

}  // namespace viewtest
