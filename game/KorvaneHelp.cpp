// The main window's sound switch, its Help pop-up and the Help menu's own items: the
// Masters list, the About box and the uninstall note. The document items are wired
// with the documents.

#include "common/Numbers.h"
#include "game/About.h"
#include "game/Korvane.h"
#include "game/frmMasters.h"

namespace game {

void Korvane::wireHelp() {
    cmdSound->onClick = [this] { cmdSound_Click(); };
    cmdHelp->onClick = [this] { cmdHelp_Click(); };
    mnuMasters->onClick = [this] { mnuMasters_Click(); };
    mnuAbout->onClick = [this] { mnuAbout_Click(); };
    mnuUninstall->onClick = [this] { mnuUninstall_Click(); };
}

// Decides only whether later sounds start; one already playing goes on.
void Korvane::cmdSound_Click() {
    common::SharedState& s = shared();
    if (s.SoundOff == 0) {
        s.SoundOff = 1;
        cmdSound->setCaption("Sound OFF");
    } else if (s.SoundOff == 1) {
        s.SoundOff = 0;
        cmdSound->setCaption("Sound ON");
    }
}

// A fixed point in the window's own scale, wherever the button was clicked: under the
// bonus shot's scale the same numbers land a little higher.
void Korvane::cmdHelp_Click() { popupMenu(*mnuHelp, 13200, 6680); }

// Opens the list (reading the file only when it loads) and centres it, every time.
void Korvane::mnuMasters_Click() {
    frmMasters& masters = app().form<frmMasters>();
    masters.show();
    if (!masters.isLoaded()) return;  // the list could not be read; the player has been told
    CentreOnScreen(masters);
}

// One box: a box already open comes forward where it stands.
void Korvane::mnuAbout_Click() { app().form<About>().show(); }

void Korvane::mnuUninstall_Click() {
    common::SharedState& s = shared();
    s.MsgText =
        "To uninstall Korvane and all it's associated files from your computer, simply double click the "
        "Add/Remove Programs icon on Windows Control Panel, then select Korvane and click Add/Remove.";
    s.MsgAnswer = common::str(app().host().msgBox(s.MsgText, ui::mb::OKOnly + ui::mb::Exclamation, "Uninstall Korvane"));
}

}  // namespace game
