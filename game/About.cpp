// The About box's handlers: centred once, when it loads; OK closes it.

#include "game/About.h"

#include "game/Korvane.h"

namespace game {

void About::wire() { cmdOK->onClick = [this] { cmdOK_Click(); }; }

void About::Form_Load() { CentreOnScreen(*this); }

void About::cmdOK_Click() { unload(); }

}  // namespace game
