#pragma once
// The Masters list window: the roll of honour kept in "Masters.txt", shown from the Help
// menu and opened by the game, with its name panel, after a qualifying bonus hit.

#include <string>

#include "common/SharedState.h"
#include "ui/App.h"
#include "ui/Form.h"

namespace game {

class frmMasters : public ui::Form {
public:
    explicit frmMasters(ui::App& app) : ui::Form(app, "frmMasters") {}

    ui::Ref Image1{this, "Image1"};  // background shield
    ui::Ref Label1{this, "Label1"};  // heading
    ui::Ref List1{this, "List1"};    // the entries
    ui::Ref Picture1{this, "Picture1"};  // name panel
    ui::Ref Label2{this, "Label2"};
    ui::Ref Text1{this, "Text1"};    // the player's name
    ui::Ref cmdRemove{this, "cmdRemove"};
    ui::Ref cmdCancel{this, "cmdCancel"};

    // The game's opening after a qualifying bonus hit: shows the window (loading it when
    // needed, in the middle of the screen) with the name panel, and puts the keyboard
    // focus in the name box. A window already open stays where it stands.
    void OpenForName();

    void Text1_KeyPress(int& KeyAscii);
    void cmdRemove_Click();
    void cmdCancel_Click();

    // The file's full name.
    std::string MastersPath();

protected:
    void design() override;
    void wire() override;
    void Form_Load() override;

private:
    common::SharedState& shared() { return app().global<common::SharedState>(); }
    void ConfirmName();
    // Shows the name panel and puts the keyboard focus in the name box.
    void ShowNamePanel();
    // Tells the player that the list has no room for the name.
    void TellListFull();
    // Replaces the file with `bytes`, the list's file form; false after telling the
    // player why it failed and, in `afterFailure`, what now becomes of the names.
    bool RewriteFile(const std::string& bytes, const char* afterFailure);
};

}  // namespace game
