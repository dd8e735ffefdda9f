#include "documents/DocumentLayout.h"

#include <algorithm>

#include "common/AppPath.h"
#include "common/FileError.h"
#include "common/SharedState.h"
#include "common/Single.h"
#include "documents/Analysis.h"
#include "documents/DocumentFile.h"
#include "ui/App.h"

namespace documents {

// clang-format off
//                                   title            file                   window        text          Cancel        Copy          placement                    demo   names
const DocumentLayout IntroductionLayout{"Introduction",  "Help\\Introduction.rtf", 6040, 9615, 6000, 8640, 3240, 8745, 1610, 8745, Placement::BesideMain,      false, false};
const DocumentLayout ScenarioLayout    {"Scenario",      "Help\\Scenario.rtf",     5830, 4250, 5830, 3285, 3575, 3400, 1300, 3400, Placement::MidMainScenario, false, true};
const DocumentLayout RulesLayout       {"Rules",         "Help\\Rules.rtf",        5730, 6900, 5730, 6030, 3495, 6100, 1260, 6100, Placement::MidMain,         false, false};
const DocumentLayout AnalysisLayout    {"Analysis",      "Help\\Analysis.rtf",     6040, 9615, 6000, 8640, 3240, 8745, 1610, 8745, Placement::BesideMain,      true,  false};
const DocumentLayout CodeLayout        {"Computer Code", "Help\\Code.rtf",         6850, 9615, 6800, 8640, 4175, 8745, 1610, 8745, Placement::BesideMain,      false, false};
const DocumentLayout PrintingLayout    {"Print",         "Help\\Printing.rtf",     5730, 4500, 5730, 3430, 3495, 3600, 1260, 3600, Placement::MidMain,         false, false};
// clang-format on

void PlaceBesideMain(ui::Form& window, const ui::Form& korvane) {
    window.setLeft(common::sng(double(korvane.left()) + 80));
    window.setTop(common::sng(double(korvane.top()) + 340));
}

// The main window's position is not added: the window is centred on the point at half
// the main window's size from the screen's top left corner, wherever the main window is.
void PlaceMidMain(ui::Form& window, const ui::Form& korvane) {
    window.setLeft(common::sng(double(korvane.width()) / 2 - double(window.width()) / 2));
    window.setTop(common::sng(double(korvane.height()) / 2 - double(window.height()) / 2));
}

void PlaceMidMainScenario(ui::Form& window, const ui::Form& korvane) {
    window.setLeft(common::sng(double(korvane.width()) / 2 - double(window.width()) / 2));
    window.setTop(common::sng(double(korvane.height()) / 2));
}

float HeightHoldingControls(const ui::Form& window, float height) {
    float lowest = 0;
    for (const auto& c : window.children())
        if (c->visible()) lowest = std::max(lowest, c->topTw() + c->heightTw());
    return std::max(height, lowest + ui::FrameHeightTw);
}

void ShowDocument(const MainWindowLink& main, const DocumentLayout& row) {
    ui::Form& korvane = *main.form;
    ui::App& app = korvane.app();
    // The file is read first, so a document that cannot be read changes nothing.
    const std::string path = common::appFile(app.global<common::SharedState>().AppPath, row.file);
    std::string rtf;
    try {
        rtf = readDocument(path);
    } catch (const common::FileError& e) {
        reportDocumentFault(app.host(), e);
        return;
    }
    Analysis& w = app.form<Analysis>();
    w.load();
    w.MainWindow = main;
    // Title, text box, place names and buttons first, so that the size can hold the
    // buttons: the rows of Rules and Scenario leave their client areas a few twips short
    // of the buttons' lower edge. The window is then placed by the size it has.
    w.setCaption(row.title);
    w.rtbMath->setWidth(row.textWidth);
    w.rtbMath->setHeight(row.textHeight);
    if (main.showPlaceNames) main.showPlaceNames(row.placeNames);
    w.cmdFreeFall->setVisible(row.demonstrators);
    w.cmdTrajectory->setVisible(row.demonstrators);
    w.cmdCancel->move(row.cancelLeft, row.cancelTop);
    w.cmdCopy->move(row.copyLeft, row.copyTop);
    w.setWidth(row.width);
    w.setHeight(HeightHoldingControls(w, row.height));
    switch (row.placement) {
        case Placement::BesideMain: PlaceBesideMain(w, korvane); break;
        case Placement::MidMain: PlaceMidMain(w, korvane); break;
        case Placement::MidMainScenario: PlaceMidMainScenario(w, korvane); break;
    }
    // Then the document into the text box, and the window shown.
    w.rtbMath->setTextRTF(rtf);
    w.show();
}

}  // namespace documents
