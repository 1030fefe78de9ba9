/*
 * Turns the buttons, toggles and fields of the cheat window into calls on the game's global
 * systems. Open copies the current state into the widgets and enables the buttons that suit the
 * place the player is in; the handlers then act on the planet, the save, the tutorials or the
 * service. Opening also pauses the tutorial's blocking and highlighting, which CloseWindow
 * resumes. The two actions that replace the save leave the planet first and reload the scene last.
 */
#include "ui/developer/DebugWindow.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/AdSystem.h"
#include "online/OnlineServices.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Scene.h"
#include "platform/services/BackendClient.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"
#include "progression/research/ResearchManager.h"
#include "space/map/SpaceMap.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"
#include "ui/developer/OnscreenConsole.h"
#include "world/GameWorld.h"

namespace {

// The level at the right end of the slider, whose value is a share from 0 to 1.
constexpr float MAX_LEVEL = 200;

// Null unless the planet is the current screen. A planet may exist while another screen is
// showing, so an enabled planet button can still do nothing.
GameWorld* ShownPlanet() {
    return ScreenSystem::GetCurrentScreenID() == ScreenSystem::ScreenId::GameWorld ? GameWorld::Instance
                                                                                   : nullptr;
}

void AbandonPlanet() {
    if (GameWorld::Instance) {
        GameWorld::DeleteWorld(GameWorld::ELeaveReason::AbandonPlanet);
    }
}

}  // namespace

void DebugWindow::Open() {
    GameWindow::Open();
    Pellarin::PauseUIBlockAndHighlight(true);
    m_GameTab->SetChecked(true);
    // Set silently, so that showing the current state does not count as the user changing it.
    m_FastAndCheapToggle->SetCheckedSilently(GameManager::FastAndCheapMode);
    m_SkipTutorialsToggle->SetCheckedSilently(GameManager::SkipTutorialsMode);
    for (Button* button : m_PlanetButtons) {
        button->SetInteractable(!GameWorld::Instance.isNull());
    }
    // These need the opposite of the planet buttons, no planet, and the space map as well.
    for (Button* button : m_SpaceButtons) {
        button->SetInteractable(GameWorld::Instance.isNull() && SpaceMap::Instance);
    }
    m_LevelSlider->SetValueSilently(static_cast<float>(GameManager::GetPlayerLevelInfo().m_Level) /
                                    MAX_LEVEL);
    ShowLevel();
}

void DebugWindow::CloseWindow() {
    Pellarin::PauseUIBlockAndHighlight(false);
    GameWindow::CloseWindow();
}

void DebugWindow::MassExplore() {
    if (GameWorld* world = ShownPlanet()) {
        world->DEBUG_ExploreMap();
    }
}

void DebugWindow::MassBuild() {
    if (GameWorld* world = ShownPlanet()) {
        world->DEBUG_BuildOnMap();
    }
}

/// The jump itself moves on by one sector and grants the rewards of the one that is left.
void DebugWindow::JumpSectors(int count) {
    // A reference into the save, so the next line changes the stored sector itself.
    int& sectorIndex = SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex;
    // Leaves the last step to the jump. From index 2, a count of 3 stores 4 and the jump arrives
    // at 5.
    sectorIndex += count - 1;
    // Sector names count from 1 and the jump adds one more, hence 2: a stored index of 4 gives
    // "Sector 6 Arrival".
    const QString arrivalTutorial = QString("Sector %1 Arrival").arg(sectorIndex + 2);
    SpaceMap::CancelSelection();
    TutorialSystem::EndAllHighlighting();
    SpaceMap::Show(false);
    ScreenSystem::DisableCurrentScreen();
    ScreenSystem::PlaySectorJumpAnimation();
    Pellarin::ForceSetTutorial(arrivalTutorial, false, true, false);
    GameManager::SavePreferencesSoon();
    CloseWindow();
}

// The conversion fails for an empty field, a minus sign, a fraction or a number above 4294967295,
// and the cash buttons then do nothing.
std::optional<quint32> DebugWindow::TypedCash() const {
    bool isNumber = false;
    const quint32 amount = m_CashField->Text().toUInt(&isNumber);
    return isNumber && GameWorld::Instance ? std::optional(amount) : std::nullopt;
}

void DebugWindow::AddCash() {
    if (const auto amount = TypedCash()) {
        GameWorld::AddMoney(*amount);
    }
}

void DebugWindow::RemoveCash() {
    if (const auto amount = TypedCash()) {
        GameWorld::SubtractMoney(*amount);
    }
}

void DebugWindow::SetCash() {
    if (const auto amount = TypedCash()) {
        GameWorld::Instance->DEBUG_SetMoney(*amount);
    }
}

void DebugWindow::OnLevelSliderChanged() {
    // The cast cuts off fractions and the minimum keeps the level at 1 or more: 0.5 gives 100, and
    // the left end gives 1 instead of 0.
    GameManager::SetPlayerLevel(std::max(static_cast<int>(m_LevelSlider->Value() * MAX_LEVEL), 1));
    ShowLevel();
}

void DebugWindow::ShowLevel() {
    // Reads the level back from GameManager, so the label shows what was really set, not what the
    // slider asked for.
    m_LevelLabel->SetText(QString::number(GameManager::GetPlayerLevelInfo().m_Level));
}

void DebugWindow::ShowAdvert() {
    AdSystem::ShowVideoAd();
}

void DebugWindow::SetFastAndCheap(bool on) {
    GameManager::FastAndCheapMode = on;
}

void DebugWindow::SetSkipTutorials(bool on) {
    GameManager::SkipTutorialsMode = on;
}

void DebugWindow::SetSpaceMapDebug(bool on) {
    SpaceMap::EnableDebugMode(on);
}

void DebugWindow::SetResearchDebug(bool on) {
    GameManager::ResearchDebugMode = on;
}

void DebugWindow::ToggleConsole() {
    OnscreenConsole::ToggleVisibility();
}

// Unlike LoadDemoSave, this clears the key-value store too. The reload comes last so that the
// scene starts again from the emptied data.
void DebugWindow::ResetEverything() {
    AbandonPlanet();
    KeyValueStore::DeleteAll();
    SaveGame::saveGame->DEBUG_DeleteAll();
    Pellarin::ResetAll();
    Scene::Reload();
}

void DebugWindow::LoadDemoSave() {
    AbandonPlanet();
    SaveGame::saveGame->DEBUG_DeleteAll();
    Pellarin::ResetAll();
    // Has to follow the deletion, which would otherwise wipe the demo save just loaded.
    SaveGame::saveGame->LoadDemoSaveFile();
    Scene::Reload();
}

void DebugWindow::ResetAccountOnService() {
    // Shows each outcome on the label and passes it to the accessibility manager too. The interim
    // "Asking" text is only shown.
    const auto tell = [this](const QString& text) {
        m_ServiceLabel->SetText(text);
        Ormlyn_AccessibilityManager::Say(text, false);
    };
    if (!OnlineServices::IsLoggedIn()) {
        return tell("Not logged in to the service; nothing was reset.");
    }
    m_ServiceLabel->SetText("Asking the service...");
    // What GameManager::DeletePlayerAccountOnServer sends, asked here for the service's own error, which
    // OnlineServices::CallCloudScript answers only as a failure to connect.
    BackendClient::Get().Call<FunctionResult>(
        "function", {{"function", "DEBUG_FullReset"}, {"parameters", Json::object()}}, this,
        [tell](const FunctionResult&) { tell("The account on the service was reset."); },
        [tell](const BackendError& error) {
            // A service started without developer functions does not know the function and answers
            // NotFound, so that case gets its own explanation; other errors pass on the service's
            // message.
            tell(error.number == EBackendError::NotFound
                     ? QString("The service was started without its developer functions (--developer), so it "
                               "kept the account.")
                     : "The service could not reset the account: " + error.message);
        });
}

void DebugWindow::ResetResearch() {
    ResearchManager::DEBUG_ResetAllResearch();
}
