// The Masters list window's handlers: the list read from "Masters.txt" when the window
// loads, a name confirmed with Enter, the list erased after a question.
//
// The file is the one a player cares about, so no fault of it stops the program or
// costs an entry: a missing file is an empty list (created at the first write); a file
// that cannot be read, or is too large to be a list, keeps the window closed and is
// never written over; a rewrite that fails leaves the old file and the window's list
// as they were, and a name that could not be saved stays in its box for another try.
// The window never writes a list it would refuse to read: a name the full list has no
// room for is refused, and no retry is offered, since none could succeed.

#include "game/frmMasters.h"

#include "common/AppPath.h"
#include "common/CodePage.h"
#include "common/FileError.h"
#include "common/Numbers.h"
#include "common/WholeFile.h"
#include "game/Korvane.h"
#include "game/frmMastersFile.h"

namespace game {

std::string frmMasters::MastersPath() { return common::appFile(shared().AppPath, "Masters.txt"); }

void frmMasters::wire() {
    Text1->onKeyPress = [this](int& key) { Text1_KeyPress(key); };
    cmdRemove->onClick = [this] { cmdRemove_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMasters::OpenForName() {
    const bool wasOpen = isLoaded();
    show();
    if (!isLoaded()) return;  // the list could not be read; the player has been told
    // A window this opening loads appears in the middle of the screen; one already open
    // stays where the player left it.
    if (!wasOpen) CentreOnScreen(*this);
    ShowNamePanel();
}

void frmMasters::ShowNamePanel() {
    Picture1->setVisible(true);
    Text1->setVisible(true);
    app().host().setFocus(*Text1);
}

void frmMasters::Form_Load() {
    try {
        if (const auto bytes = common::readWholeFile(MastersPath(), MastersListLimit))
            forEachMastersEntry(*bytes, [this](const std::string& entry) { List1->addItem(entry); });
    } catch (const common::FileError& e) {
        app().host().msgBox(std::string("The Masters list could not be read.\r\n") + e.what() +
                                ".\r\nThe file is left as it is.",
                            ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
        unload();
    }
}

void frmMasters::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) ConfirmName();
}

void frmMasters::ConfirmName() {
    // 1. The score as it stands now: the main window may have been reset meanwhile.
    const double score = common::val(app().form<Korvane>().Label17->caption());
    const char* title = score >= 45 ? " - Grand Master of Korvane" : score >= 35 ? " - Master of Korvane" : nullptr;
    // 2. The entry as the file will hold it: a line break pasted into the name would
    // split it into two entries, and characters outside the code page become "?" in the
    // list too.
    std::vector<std::string> entries = List1->items();
    if (title != nullptr)
        entries.push_back(common::fromCp1252(common::toCp1252(withoutLineBreaks(Text1->text()) + title)));
    // 3.-5. The panel closes whatever the score, so one showing adds one entry at most.
    Picture1->setVisible(false);
    const std::string bytes = formatMastersList(entries);
    const bool tooLarge = bytes.size() > MastersListLimit;
    if (tooLarge && title != nullptr) {
        TellListFull();
        return;
    }
    // The entry joins the list with the save that holds it: when the save fails, the
    // panel opens again with the name, and the next Enter tries again. A list without a
    // new entry outgrows the limit only by line ends made CR LF (a file of lone CRs): the
    // file, left as it is, already holds every entry.
    if (!tooLarge && !RewriteFile(bytes, "Your name stays in the box: press Enter to try again.")) {
        ShowNamePanel();
        return;
    }
    if (title != nullptr) List1->addItem(entries.back());
    if (shared().SoundOff == 0) app().host().playSound(common::appFile(shared().AppPath, "gong.wav"));
}

void frmMasters::TellListFull() {
    app().host().msgBox("The Masters list is full: it holds at most " + common::sizeText(MastersListLimit) +
                            ".\r\nThis name cannot be added.",
                        ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
}

void frmMasters::cmdRemove_Click() {
    common::SharedState& s = shared();
    s.MsgText = "Are you sure you want to erase all names from the Korvane Master list?";
    s.MsgAnswer = common::str(app().host().msgBox(s.MsgText, ui::mb::YesNo + ui::mb::Exclamation, "Removing names"));
    if (s.MsgAnswer != "6") return;
    Picture1->setVisible(false);
    // The names leave the window only once the file has let them go.
    if (RewriteFile(formatMastersList({}), "The names stay in the window.")) List1->clearItems();
}

void frmMasters::cmdCancel_Click() { unload(); }

bool frmMasters::RewriteFile(const std::string& bytes, const char* afterFailure) {
    try {
        common::replaceWholeFile(MastersPath(), bytes);
        return true;
    } catch (const common::FileError& e) {
        app().host().msgBox(std::string("The Masters list could not be saved.\r\n") + e.what() + ".\r\n" +
                                (e.untouched() ? "The file keeps what it held before. "
                                               : "The file may now hold only part of the list. ") +
                                afterFailure,
                            ui::mb::OKOnly + ui::mb::Exclamation, "Korvane");
        return false;
    }
}

}  // namespace game
