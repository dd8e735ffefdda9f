// The document window's handlers: Copy follows the selection, Cancel closes the window
// with the demonstrators it opened.

#include "documents/Analysis.h"

#include "common/Single.h"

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

void Analysis::cmdCancel_Click() {
    unload();
    if (MainWindow != nullptr && MainWindow->isLoaded()) {
        MainWindow->control("Label28").setVisible(false);
        MainWindow->control("Label29").setVisible(false);
    }
}

}  // namespace documents
