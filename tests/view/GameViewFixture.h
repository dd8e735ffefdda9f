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

    using ProgramViewTest::shot;
    QImage shot(const char* name) { return shot(korvane(), name); }
};

}  // namespace viewtest
