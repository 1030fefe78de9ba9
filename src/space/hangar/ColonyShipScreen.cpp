/*
 * Runs the hangar's tabs, paint choice and new-ship presentation, and keeps the 3D view in step
 * with them. Tab changes go through ShowTab, which also redraws the selected ship, so a choice
 * must be in the player record before the tab closes. Paint is chosen in two stages: ChooseSkin
 * remembers a button, and OnMakeSkinActive saves its paint. The presentation is a timed task that
 * PresentBuiltShip starts and EndPresentation stops, and the exits to the shop and the space map
 * end it first.
 */
#include "space/hangar/ColonyShipScreen.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tween.h"
#include "space/SpaceSupport.h"
#include "space/hangar/ColonyShipView.h"
#include "space/hangar/ShipListTab.h"
#include "space/hangar/ShipUnlockBackground.h"
#include "space/hangar/SkinButton.h"
#include "space/ship/ColonyShipManager.h"
#include "space/widgets/RatingBar.h"
#include "space/widgets/SpokenText.h"
#include "tutorials/TutorialSystem.h"
#include "windows/shop/WindowShop.h"

using namespace space;

void ColonyShipScreen::Open() {
    // SkinButton::OnClick reaches the screen through this pointer.
    Instance = this;
    ScreenSystem::DisplayForNotch(true);
    // Paints go to the buttons in the order they are found: the first gets Default, the second the
    // next enum value, and so on.
    for (int paint = static_cast<int>(EShipSkins::Default); SkinButton * button : HullButtons()) {
        button->InitSkinButton(static_cast<EShipSkins>(paint++));
    }
    UpdateSelectedShipData();
    TutorialSystem::OnShipUpgradeScreen_Opened();
}

void ColonyShipScreen::Setup() {
    GameScreen::Setup();
    // The view comes before CloseTab, because ShowTab steers it through static calls that do
    // nothing while it has no instance.
    ColonyShipView::CreateColonyShipView();
    CloseTab();
}

std::vector<SkinButton*> ColonyShipScreen::HullButtons() const {
    return m_HullContainer->GetComponentsInChildren<SkinButton>();
}

void ColonyShipScreen::UpdateSelectedShipData() {
    const ColonyShipData& ship = ColonyShipManager::GetSelectedColonyShipData();
    m_SelectedShipLabel->SetText(ship.GetShipName());
    SetSpokenText(m_SelectedShipLabel, Text("@A_SpaceStationCurrentShip", ship.GetShipName()));
    m_SelectedShipTexture->SetSpriteName(ship.m_ShipIcon);
    m_SpeedProgressSprites->Show(ship.m_SpeedPoints);
    m_ColonyPodsProgressSprites->Show(ship.m_LandingPods);
}

// The argument is compared by pointer, so exactly the matching container stays on, and null
// matches none. Only the paint and flag tabs lower the camera; the ship list leaves it at its
// normal height.
void ColonyShipScreen::ShowTab(const SceneObject* tab) {
    for (SceneObject* candidate :
         {m_ShipListContainer->Object(), m_HullContainer.get(), m_FlagContainer.get()}) {
        candidate->SetActive(candidate == tab);
    }
    m_TopContainer->SetActive(true);
    m_BottomContainer->SetActive(tab == nullptr);
    ColonyShipView::OnBottomMenuOpen(tab == m_HullContainer || tab == m_FlagContainer);
    ColonyShipView::OnSelectedSpaceShipChanged();
    UpdateSelectedShipData();
}

void ColonyShipScreen::HideControls() {
    // Must come first, since closing a tab turns both containers on again.
    CloseTab();
    m_TopContainer->SetActive(false);
    m_BottomContainer->SetActive(false);
}

void ColonyShipScreen::OnTabShip() {
    ShowTab(m_ShipListContainer->Object());
    m_ShipListContainer->Fill();
}

void ColonyShipScreen::OnTabHull() {
    ShowTab(m_HullContainer);
    for (SkinButton* button : HullButtons()) {
        if (button->Skin() == ColonyShipManager::GetSelectedSkin()) {
            button->GetComponent<Toggle>()->SetCheckedSilently(true);
            // Calls ChooseSkin rather than SkinButtonSelected, which would apply the paint and
            // close the tab at once when accessibility is on.
            ChooseSkin(button);
        }
    }
}

void ColonyShipScreen::OnTabFlags() {
    ShowTab(m_FlagContainer);
}

void ColonyShipScreen::CloseTab() {
    ShowTab(nullptr);
}

void ColonyShipScreen::ChooseSkin(SkinButton* button) {
    m_SelectedSkinButton = button;
    m_SkinDescriptionLabel->SetText(ColonyShipManager::GetShipSkinDescription(button->Skin()));
}

void ColonyShipScreen::SkinButtonSelected(SkinButton* button) {
    ChooseSkin(button);
    // With accessibility on, choosing a paint also applies it, with no second button to find.
    if (Ormlyn_AccessibilityManager::IsEnabled()) {
        OnMakeSkinActive();
    }
}

void ColonyShipScreen::OnMakeSkinActive() {
    // Nothing is chosen until the paint tab has marked the current paint or a button was pressed.
    if (!m_SelectedSkinButton) {
        return;
    }
    PlayerRecord().m_SelectedShipData.m_ShipSkin = m_SelectedSkinButton->Skin();
    GameManager::SavePlayerData();
    CloseTab();
    ColonyShipManager::PlaySelectionSound();
    Ormlyn_AccessibilityManager::Say(Text("@A_SpaceStationPaintApplied"));
}

void ColonyShipScreen::PresentBuiltShip(const ColonyShipData& ship) {
    // Stops a sequence still under way, so that two never drive the same backdrop.
    m_UnlockSequence.Stop();
    m_UnlockSequence = StartTask(UnlockSequence(ship));
}

// The ship is taken by value because the coroutine outlives the call that passed the reference.
// The sound comes after 0.5 seconds, the header at 1, the model and name at 2.5, and the continue
// button at 3.5.
Task ColonyShipScreen::UnlockSequence(ColonyShipData ship) {
    ShipUnlockBackground* backdrop = ScreenSystem::GetShipUnlockBackground();
    backdrop->SetShipToUnlock(ship);
    ScreenSystem::ShowShipUnlockBackground(true);
    backdrop->ShowShipModel(false);
    HideControls();
    m_ShipUnlockContainer->SetActive(true);
    m_UnlockedShipNameLabel->SetActive(false);
    m_ShipUnlockContinueButton->SetActive(false);
    co_await Seconds(0.5f);

    Audio::Play("ship_unlocked");
    co_await Seconds(0.5f);

    backdrop->ShowHeaderText();
    co_await Seconds(1.5f);

    backdrop->ShowShipModel(true);
    backdrop->PlayUnlockFX();
    backdrop->ShowRewardText();
    m_UnlockedShipNameLabel->SetText(Text("@S_ShipClassUnlocked", ship.GetShipName()));
    m_UnlockedShipNameLabel->SetActive(true);
    co_await Seconds(1);

    m_ShipUnlockContinueButton->SetActive(true);
}

void ColonyShipScreen::EndPresentation() {
    // Stopped before hiding, so that no later step of the sequence acts on a closed presentation.
    m_UnlockSequence.Stop();
    m_ShipUnlockContainer->SetActive(false);
    ScreenSystem::ShowShipUnlockBackground(false);
}

void ColonyShipScreen::ShipUpgradeOkButtonPressed() {
    EndPresentation();
    CloseTab();
}

void ColonyShipScreen::OnCargoWindow() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::Cargo, true, true);
}

// Unlike GoToNextScreen, this does not delete the 3D view.
void ColonyShipScreen::OnBridgeWindow() {
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::Bridge);
}

void ColonyShipScreen::GoToShop() {
    EndPresentation();
    HideControls();
    WindowShop::m_InitialPage = 0;
    ScreenSystem::ShowWindow(GameWindow::WindowId::Shop, true);
}

void ColonyShipScreen::BackFromShop() {
    EndPresentation();
    ShowTab(m_ShipListContainer->Object());
}

void ColonyShipScreen::HandleSystemKey(const QString& key) {
    if (key == "back") {
        GoBackToSpaceMap();
    }
}

// Only starts the fade; GoToNextScreen cleans up and switches the screen.
void ColonyShipScreen::GoBackToSpaceMap() {
    m_FadeOutTween->Restart();
}

void ColonyShipScreen::GoToNextScreen() {
    EndPresentation();
    ColonyShipView::DeleteColonyShipView();
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::SpaceMap);
}
