// Design of the Masters list window: every control with its design values, in twips of
// its container (Left, Top, Width, Height).

#include "game/frmMasters.h"

namespace game {

namespace {

using ui::Control;
using ui::Kind;

Control& at(Control& c, float left, float top, float width, float height) {
    c.setGeometryTw(left, top, width, height);
    return c;
}

}  // namespace

void frmMasters::design() {
    setCaption("Masters of Korvane");
    setClientSizeTw(11085, 8985);
    setMaxButton(false);

    Control& shield = at(add(Kind::Image, "Image1"), 0, 0, 11055, 9000);
    shield.setPicture(app().designPicture("pictures/masters-shield.png"));
    shield.setStretch(true);

    Control& heading = at(add(Kind::Label, "Label1"), 2160, 1080, 6855, 975);
    heading.setCaption("The following Individuals have earned the title of Masters of Korvane:");
    heading.setAlignment(ui::Alignment::Center);
    heading.setBackStyle(ui::BackStyle::Transparent);
    heading.setWordWrap(true);
    heading.setFont({"Mural Script", 20.25f, true});

    Control& list = at(add(Kind::ListBox, "List1"), 2520, 2760, 6015, 2460);
    list.setBackColor(ui::rgb(0, 255, 255));
    list.setForeColor(ui::rgb(192, 0, 0));
    list.setFont({"Arial", 9.75f, false});

    Control& panel = at(add(Kind::PictureBox, "Picture1"), 3480, 5400, 4215, 975);
    panel.setVisible(false);
    Control& prompt = at(add(Kind::Label, "Label2", panel), 120, 120, 4215, 255);
    prompt.setCaption("Type your first and last name, then press Enter:");
    prompt.setBackStyle(ui::BackStyle::Transparent);
    prompt.setFont({"MS Sans Serif", 8.25f, true});
    Control& name = at(add(Kind::TextBox, "Text1", panel), 240, 480, 3735, 285);
    name.setBackColor(ui::sys::WindowBackground);
    name.setForeColor(ui::sys::WindowText);

    at(add(Kind::Button3D, "cmdRemove"), 1560, 8400, 1335, 375).setCaption("Remove");
    at(add(Kind::Button3D, "cmdCancel"), 8160, 8400, 1335, 375).setCaption("Cancel");
}

}  // namespace game
