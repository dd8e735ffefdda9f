// Design of the About box, in twips (Left, Top, Width, Height).

#include "game/About.h"

namespace game {

void About::design() {
    setCaption("About Korvane");
    setClientSizeTw(4305, 1590);
    setMinButton(false);
    setMaxButton(false);
    setFont({"MS Sans Serif", 8.25f, true});

    ui::Control& panel = add(ui::Kind::Panel3D, "SSPanel1");
    panel.setGeometryTw(720, 120, 2775, 495);
    panel.setBackColor(ui::rgb(255, 192, 192));
    panel.setFont({"MS Sans Serif", 8.25f, false});
    panel.setCaption("Korvane Version 1.0\r\nby the Korvane developers");

    ui::Control& ok = add(ui::Kind::Button3D, "cmdOK");
    ok.setGeometryTw(2520, 1200, 975, 255);
    ok.setCaption("OK");
    ok.setFont({"Arial", 8.25f, false});
}

}  // namespace game
