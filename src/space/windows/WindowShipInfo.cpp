/*
 * Fills the window from the selected ship class each time it opens. Open pauses the tutorial
 * highlighting and CloseWindow resumes it, so each opening needs its closing. Both ratings appear
 * as bars and, with accessibility on, in words as well.
 */
#include "space/windows/WindowShipInfo.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "space/SpaceSupport.h"
#include "space/ship/ColonyShipManager.h"
#include "space/widgets/RatingBar.h"
#include "space/widgets/SpokenText.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/SpriteManager.h"

using namespace space;

namespace {

void PauseTutorials(bool pause) {
    TutorialSystem::PauseHighlighting(pause);
    Pellarin::PauseUIBlockAndHighlight(pause);
}

/// Puts a bar's value into words for the screen reader.
void SpellOut(Label* label, const QString& captionKey, int rating) {
    const QString text = QString("%1 %2 %3").arg(rating).arg(Text("@A_Of")).arg(ColonyShipData::MAX_RATING);
    // The label is visible only with accessibility on, but its texts are set either way. The
    // visible one holds just the numbers, so the spoken one puts the caption in front.
    label->SetActive(Ormlyn_AccessibilityManager::IsEnabled());
    label->SetText(text);
    SetSpokenText(label, Text(captionKey) + ": " + text);
}

}  // namespace

void WindowShipInfo::Open() {
    PauseTutorials(true);
    GameWindow::Open();

    const ColonyShipData& ship = ColonyShipManager::GetSelectedColonyShipData();
    m_HeaderLabel->SetText(ColonyShipManager::GetSelectedShipTitle());
    // Reads the title back from the label, so the header text must be set first.
    SetSpokenText(m_HeaderLabel, Text("@S_ActiveShip") + ": " + m_HeaderLabel->Text());
    m_ShipIcon->SetSpriteName(SpriteManager::GetSpriteName(ship.m_ShipType));
    m_SpeedProgressSprites->Show(ship.m_SpeedPoints);
    m_ColonyPodsProgressSprites->Show(ship.m_LandingPods);
    SpellOut(m_Accessibility_EnginesLabel, "@S_ShipSpeed", ship.m_SpeedPoints);
    SpellOut(m_Accessibility_PodsLabel, "@S_ShipColonyPods", ship.m_LandingPods);
    // The button gives way to the spelled-out ratings: with accessibility on they show and it
    // hides, and otherwise the reverse.
    m_OkButton->SetActive(!Ormlyn_AccessibilityManager::IsEnabled());
}

void WindowShipInfo::CloseWindow() {
    PauseTutorials(false);
    GameWindow::CloseWindow();
}
