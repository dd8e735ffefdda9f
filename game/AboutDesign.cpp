// Design of the About box, in twips (Left, Top, Width, Height).

#include "game/About.h"
#include "ui/DesignBuilders.h"

namespace game {

// Sets the window's own size, buttons and bold font first, then builds its two controls in twips
// (Left, Top, Width, Height).
void About::design() {
    setCaption("About Korvane");
    setClientSizeTw(4305, 1590);
    setMinButton(false);
    setMaxButton(false);
    setFont({"MS Sans Serif", 8.25f, true});

    ui::DesignBuilder b(*this, *this);
    ui::Control& panel = b.at(ui::Kind::Panel3D, "SSPanel1", 720, 120, 2775, 495);
    panel.setBackColor(ui::rgb(255, 192, 192));
    panel.setFont({"MS Sans Serif", 8.25f, false});
    // The CR LF pair puts the version and the makers on two lines of the panel.
    panel.setCaption("Korvane Version 1.0\r\nby the Korvane developers");

    // The name "cmdOK" matches the reference that wire() gives the click handler closing the box.
    b.button(ui::Kind::Button3D, "cmdOK", 2520, 1200, 975, 255, "OK", {"Arial", 8.25f, false});
}

}  // namespace game
