// The Help menu's document commands and the readme box over the map.

#include "common/AppPath.h"
#include "documents/DocumentFile.h"
#include "documents/DocumentLayout.h"
#include "game/Korvane.h"

namespace game {

void Korvane::wireDocuments() {
    mnuIntro->onClick = [this] { mnuIntro_Click(); };
    mnuScenario->onClick = [this] { mnuScenario_Click(); };
    mnuRules->onClick = [this] { mnuRules_Click(); };
    mnuPhysics->onClick = [this] { mnuPhysics_Click(); };
    mnuCodeSegment->onClick = [this] { mnuCodeSegment_Click(); };
    mnuPrint->onClick = [this] { mnuPrint_Click(); };
    mnuReadme->onClick = [this] { mnuReadme_Click(); };
    cmdCloseReadme->onClick = [this] { cmdCloseReadme_Click(); };
}

namespace {

// How the document commands and the document window reach this window: its place, and
// the place names on its map.
documents::MainWindowLink documentsLink(Korvane& k) {
    return {&k, [&k](bool shown) {
                k.Label28->setVisible(shown);
                k.Label29->setVisible(shown);
            }};
}

}  // namespace

void Korvane::mnuIntro_Click() { documents::ShowDocument(documentsLink(*this), documents::IntroductionLayout); }
void Korvane::mnuScenario_Click() { documents::ShowDocument(documentsLink(*this), documents::ScenarioLayout); }
void Korvane::mnuRules_Click() { documents::ShowDocument(documentsLink(*this), documents::RulesLayout); }
void Korvane::mnuPhysics_Click() { documents::ShowDocument(documentsLink(*this), documents::AnalysisLayout); }
void Korvane::mnuCodeSegment_Click() { documents::ShowDocument(documentsLink(*this), documents::CodeLayout); }
void Korvane::mnuPrint_Click() { documents::ShowDocument(documentsLink(*this), documents::PrintingLayout); }

// A readme that cannot be read is reported, and the box and its button are hidden
// again; the game goes on underneath.
void Korvane::mnuReadme_Click() {
    txtReadme->setVisible(true);
    cmdCloseReadme->setVisible(true);
    txtReadme->move(1000, 400, 8000, 6000);
    cmdCloseReadme->move(8000, 6000);
    try {
        txtReadme->setTextRTF(documents::readDocument(common::appFile(shared().AppPath, "Readme.rtf")));
    } catch (const common::FileError& e) {
        cmdCloseReadme_Click();
        documents::reportDocumentFault(app().host(), e);
    }
}

void Korvane::cmdCloseReadme_Click() {
    txtReadme->setVisible(false);
    cmdCloseReadme->setVisible(false);
}

}  // namespace game
