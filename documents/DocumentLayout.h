#pragma once
// The Help menu's document commands: one fixed layout row per document, the rules that
// place the document window beside or over the main window, and ShowDocument, which
// sizes, places, titles, lays out, fills and shows the window for one row.

#include "documents/MainWindowLink.h"
#include "ui/Form.h"

namespace documents {

enum class Placement {
    BesideMain,       // 80 right of and 340 below the main window's top left corner
    MidMain,          // centred on half the main window's size, from the screen's corner
    MidMainScenario,  // the same Left; the top edge at half the main window's height
};

// Sizes and places in twips; the window's are its outer size.
struct DocumentLayout {
    const char* title;
    const char* file;  // relative to the program's folder
    float width, height;
    float textWidth, textHeight;
    float cancelLeft, cancelTop;
    float copyLeft, copyTop;
    Placement placement;
    bool demonstrators;  // the Projectile and Trajectory buttons
    bool placeNames;     // the two place names on the main window's map
};

extern const DocumentLayout IntroductionLayout;
extern const DocumentLayout ScenarioLayout;
extern const DocumentLayout RulesLayout;
extern const DocumentLayout AnalysisLayout;
extern const DocumentLayout CodeLayout;
extern const DocumentLayout PrintingLayout;

void PlaceBesideMain(ui::Form& window, const ui::Form& korvane);
void PlaceMidMain(ui::Form& window, const ui::Form& korvane);
void PlaceMidMainScenario(ui::Form& window, const ui::Form& korvane);

// The outer height that gives `window`'s client area room for its lowest visible
// control, and never less than `height`.
float HeightHoldingControls(const ui::Form& window, float height);

// Shows `row`'s document in the document window over the main window. A document that
// cannot be read is reported in a message box and leaves the window as it was.
void ShowDocument(const MainWindowLink& main, const DocumentLayout& row);

}  // namespace documents
