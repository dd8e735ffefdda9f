// Design of the Masters list window: every control with its design values, in twips of
// its container (Left, Top, Width, Height).

#include "game/frmMasters.h"
#include "ui/DesignBuilders.h"

namespace game {

namespace {

using ui::Control;
using ui::Kind;

}  // namespace

// Builds the controls on the form itself in twips, with a maximise button turned off and a fixed
// client area of 11085 by 8985.
void frmMasters::design() {
    setCaption("Masters of Korvane");
    setClientSizeTw(11085, 8985);
    setMaxButton(false);

    ui::DesignBuilder b(*this, *this);
    b.image("Image1", 0, 0, 11055, 9000, "masters-shield.png", true);

    Control& heading = b.label("Label1", 2160, 1080, 6855, 975,
                               "The following Individuals have earned the title of Masters of Korvane:",
                               {"Mural Script", 20.25f, true});
    heading.setAlignment(ui::Alignment::Center);
    heading.setBackStyle(ui::BackStyle::Transparent);

    // The entries show in dark red on cyan; ConfirmName and Form_Load add to this list, and Remove
    // clears it.
    Control& list = b.at(Kind::ListBox, "List1", 2520, 2760, 6015, 2460);
    list.setBackColor(ui::rgb(0, 255, 255));
    list.setForeColor(ui::rgb(192, 0, 0));
    list.setFont({"Arial", 9.75f, false});

    // The name panel starts hidden; OpenForName shows it, and Enter in the name box or a confirmed
    // Remove hides it again.
    Control& panel = ui::hidden(b.panel("Picture1", 3480, 5400, 4215, 975));
    // A second builder whose container is the panel, so the prompt and the name box below are
    // placed in twips of Picture1, not of the form.
    ui::DesignBuilder inPanel(*this, panel);
    Control& prompt = inPanel.label("Label2", 120, 120, 4215, 255, "Type your first and last name, then press Enter:",
                                    {"MS Sans Serif", 8.25f, true});
    prompt.setBackStyle(ui::BackStyle::Transparent);
    // The box whose text ConfirmName reads when Enter is pressed; it takes the system window
    // colours.
    Control& name = inPanel.at(Kind::TextBox, "Text1", 240, 480, 3735, 285);
    name.setBackColor(ui::sys::WindowBackground);
    name.setForeColor(ui::sys::WindowText);

    // Remove sits lower left and Cancel lower right, both 8400 twips down, inside the client
    // height.
    b.button(Kind::Button3D, "cmdRemove", 1560, 8400, 1335, 375, "Remove");
    b.button(Kind::Button3D, "cmdCancel", 8160, 8400, 1335, 375, "Cancel");
}

}  // namespace game
