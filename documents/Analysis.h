#pragma once
// The document window: a rich text box that shows one Help document at a time, with
// Copy for its selected text, Cancel, and, with the Analysis document, the two buttons
// that open the demonstrators. The main window's document commands size, place and
// fill it (DocumentLayout.h); its design is in AnalysisDesign.cpp.

#include "documents/MainWindowLink.h"
#include "ui/App.h"
#include "ui/Form.h"

namespace documents {

class Analysis : public ui::Form {
public:
    explicit Analysis(ui::App& app) : ui::Form(app, "Analysis") {}

    // The main window, whose place the demonstrators follow and whose place names
    // Cancel hides. Set by the document commands, the only way the window is shown.
    MainWindowLink MainWindow;

    ui::Ref rtbMath{this, "rtbMath"};
    ui::Ref cmdFreeFall{this, "cmdFreeFall"};
    ui::Ref cmdCopy{this, "cmdCopy"};
    ui::Ref cmdCancel{this, "cmdCancel"};
    ui::Ref cmdTrajectory{this, "cmdTrajectory"};

    // ---- handlers ----
    void rtbMath_SelChange();
    void cmdCopy_Click();
    void cmdFreeFall_Click();
    void cmdTrajectory_Click();
    void cmdCancel_Click();

protected:
    void design() override;
    void wire() override;

private:
    void OpenDemonstrator(ui::Form& demonstrator);
};

// Where both demonstrators open: 6200 twips right of and 1500 below the main window's
// top left corner, as it stands at the moment of the click.
void PlaceDemonstrator(ui::Form& demonstrator, const ui::Form& korvane);

}  // namespace documents
