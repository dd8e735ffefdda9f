// The document window's handlers: Copy follows the selection, Cancel closes the window
// with the demonstrators it opened.

#include "documents/Analysis.h"

#include "common/Single.h"
#include "freefall/projectile.h"
#include "trajectory/frmTrajectory.h"

namespace documents {

void PlaceDemonstrator(ui::Form& demonstrator, const ui::Form& korvane) {
    demonstrator.setLeft(common::sng(double(korvane.left()) + 6200));
    demonstrator.setTop(common::sng(double(korvane.top()) + 1500));
}

// Copy becomes available with the first selection and stays so until the window closes.
void Analysis::rtbMath_SelChange() {
    if (rtbMath->selLength() > 0) cmdCopy->setEnabled(true);
}

void Analysis::cmdCopy_Click() {
    if (rtbMath->selLength() > 0) app().host().setClipboardText(rtbMath->selText());
}

// Shows a demonstrator (loading it runs its own load handler, which places it at its
// start position) and moves it over the main window; a second click brings it to the
// front and back to that point.
void Analysis::OpenDemonstrator(ui::Form& demonstrator) {
    demonstrator.show();
    if (MainWindow.form != nullptr) PlaceDemonstrator(demonstrator, *MainWindow.form);
}

void Analysis::cmdFreeFall_Click() { OpenDemonstrator(app().form<freefall::projectile>()); }

void Analysis::cmdTrajectory_Click() { OpenDemonstrator(app().form<trajectory::frmTrajectory>()); }

// Closes this window first, then the demonstrators; one that is not open is left alone.
void Analysis::cmdCancel_Click() {
    unload();
    if (MainWindow.form != nullptr && MainWindow.form->isLoaded() && MainWindow.showPlaceNames)
        MainWindow.showPlaceNames(false);
    if (auto* w = app().existing<trajectory::frmTrajectory>()) w->unload();
    if (auto* w = app().existing<freefall::projectile>()) w->unload();
}

}  // namespace documents
