// Design of the document window: the rich text box over a row of four buttons. The
// window's size, place and caption here are those of the Introduction; every document
// command sets its own (DocumentLayout.cpp).

#include "documents/Analysis.h"
#include "ui/DesignBuilders.h"

namespace documents {

namespace {

using ui::Control;
using ui::Kind;

const ui::Font ButtonFont{"MS Sans Serif", 8.25f, false};

// One of the buttons in the row along the bottom.
Control& button(ui::Form& w, const char* name, float left, const char* caption) {
    return ui::DesignBuilder(w, w).button(Kind::CommandButton, name, left, 8745, 975, 350, caption, ButtonFont);
}

}  // namespace

void Analysis::design() {
    setCaption("Introduction");
    setBorder(ui::FormBorder::FixedSingle);
    setMaxButton(false);
    setIcon(app().designPicture("pictures/icon-32.png"));
    setClientSizeTw(6040 - ui::FrameWidthTw, 9615 - ui::FrameHeightTw);

    Control& text = ui::DesignBuilder(*this, *this).at(Kind::RichTextBox, "rtbMath", 0, 0, 6000, 8640);
    text.setBackColor(ui::sys::WindowBackground);

    button(*this, "cmdFreeFall", 120, "Projectile");
    button(*this, "cmdCopy", 1680, "Copy").setEnabled(false);
    button(*this, "cmdCancel", 3240, "Cancel");
    button(*this, "cmdTrajectory", 4800, "Trajectory");
}

void Analysis::wire() {
    rtbMath->onSelChange = [this] { rtbMath_SelChange(); };
    cmdCopy->onClick = [this] { cmdCopy_Click(); };
    cmdFreeFall->onClick = [this] { cmdFreeFall_Click(); };
    cmdTrajectory->onClick = [this] { cmdTrajectory_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

}  // namespace documents
