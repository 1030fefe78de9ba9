/*
 * Runs the main menu from its set-up to the switch into the game. Setup starts background and
 * music, then uses CallAfter to bring in the logo and buttons and to open the account and backup
 * dialogs. Leaving goes through OnPlay, which saves, picks the next screen and restarts the
 * fade-out tween, whose end calls GoToNextScreen. Stored flags remember which questions have been
 * put, so that a later menu does not repeat them.
 */
#include "ui/menu/MainScreen.h"

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Sprites.h"
#include "platform/widgets/Tween.h"
#include "tutorials/Pellarin.h"

namespace {

using DialogKind = ConfirmationWindow::ConfirmationId;

constexpr const char* ASKED_TO_RECOVER_KEY = "Menu_WasAskedToRecoverAccount";
constexpr const char* CLOUD_SAVE_LOADED_KEY = "CloudSaveWasLoaded";
const QString LOGO_TEXT_PREFIX = "Textures/Logo/Logo_Text_1024_";

constexpr float FADE_IN_DELAY = 0.5f;
constexpr float DIALOG_DELAY = 0.2f;
constexpr float LOGIN_PROMPT_DELAY = 6;

/// When each part of the menu appears, in seconds.
struct Entrance {
    float m_Logo;
    float m_LogoText;
    float m_Buttons;
};

// The first time the buttons come last, at 4 seconds. Later they come at 1 second, ahead of the
// logo's text at 1.5.
constexpr Entrance FIRST_ENTRANCE{1.5f, 3, 4};
constexpr Entrance LATER_ENTRANCE{0.5f, 1.5f, 1};

void PromptUserToConnectRecoverableAccount() {
    // A hosted service's first login may still be to come; connecting then logs in by itself.
    if (OnlineServices::AreWeOnline() && !OnlineServices::IsConnectedWithRecoverableAccount()) {
        // A failed connection ends quietly: its message is dropped and no backup check follows.
        OnlineServices::ConnectWithRecoverableAccount([](bool success, const QString& /*message*/) {
            if (success) {
                GameManager::CheckForCloudBackup();
            }
        });
    }
}

// All three conditions must hold: the question was not put before, no recoverable account is
// connected, and there is no progress here, meaning no local save or one with 0 XP. The level is
// read only if a local save exists.
bool MayHavePlayedElsewhere() {
    return KeyValueStore::GetInt(ASKED_TO_RECOVER_KEY) == 0 &&
           !OnlineServices::IsConnectedWithRecoverableAccount() &&
           (!SaveGame::HasLocalSaveGame() || GameManager::GetPlayerLevelInfo().m_XP == 0);
}

void AskUserToRecoverPreviousAccount() {
    // Set before the dialog opens, so that the question counts as asked whatever the answer, and
    // MayHavePlayedElsewhere is false from then on.
    KeyValueStore::SetInt(ASKED_TO_RECOVER_KEY, 1);
    // The empty action is what gives the dialog its cancel button.
    ScreenSystem::OpenConfirmationWindow(
        DialogKind::None, &PromptUserToConnectRecoverableAccount, [] {},
        Localization::Get("@G_RecoverPlayerAccount_Header"),
        Localization::Get("@G_RecoverPlayerAccount_Label"), -1, true);
}

void ShowCloudLoadConfirmation() {
    if (KeyValueStore::GetInt(CLOUD_SAVE_LOADED_KEY) == 1) {
        ScreenSystem::OpenConfirmationWindow(DialogKind::None, {}, {}, Localization::Get("@G_CloudSave"),
                                             Localization::Get("@G_CloudSaveWasLoaded"));
    }
    // Cleared and flushed as soon as the notice is opened, so that one loaded backup does not
    // bring it up again at the next menu.
    KeyValueStore::SetInt(CLOUD_SAVE_LOADED_KEY, 0);
    KeyValueStore::Flush();
}

// On Android, version 1.2 with code 34 reads as "1.2 (34)"; elsewhere it reads as "1.2".
QString VersionText() {
    const bool hasVersionCode = Device::Platform() == PlatformKind::Android;
    return Device::Version() + (hasVersionCode ? QString(" (%1)").arg(Device::VersionCode()) : QString());
}

}  // namespace

void MainScreen::Open() {
    GameScreen::Open();
    ScreenSystem::DisplayForNotch(false);
    // GoToNextScreen makes the matching call with false, so another way off this screen would have
    // to make it too.
    Pellarin::PauseUIBlockAndHighlight(true);
}

void MainScreen::Setup() {
    GameScreen::Setup();
    // Without a UI root nothing below happens: no call is scheduled, the fade-out tween gets no
    // subscriber and the first-start flag keeps its value.
    if (!ScreenSystem::GetUIRoot()) {
        return;
    }
    m_FadeOutTween->OnFinished.Subscribe(this, &MainScreen::GoToNextScreen);
    ScreenSystem::ShowMenuBackground(true);
    Audio::PlayMusic("01_MainMenu");
    OnLocalize();
    m_VersionLabel->SetText(VersionText());

    // Read before it is cleared, as both the entrance and the recovery question depend on it. A
    // second Setup in the same run then gets the quicker entrance.
    const bool isFirstStart = ScreenSystem::IsFirstStart();
    ScreenSystem::SetFirstStart(false);
    ScheduleEntrance(isFirstStart);
    if (isFirstStart && MayHavePlayedElsewhere()) {
        CallAfter(DIALOG_DELAY, &AskUserToRecoverPreviousAccount);
    }
    CallAfter(DIALOG_DELAY, &ShowCloudLoadConfirmation);
    CheckAccountAndBackup();
}

void MainScreen::ScheduleEntrance(bool isFirstStart) {
    const Entrance entrance = isFirstStart ? FIRST_ENTRANCE : LATER_ENTRANCE;
    CallAfter(FADE_IN_DELAY, [this] { m_BlackTextureFadeTween->Restart(); });
    CallAfter(entrance.m_Logo, [this] { m_LogoTexture->SetActive(true); });
    CallAfter(entrance.m_LogoText, [this] { m_LogoTextTexture->SetActive(true); });
    CallAfter(entrance.m_Buttons, [this] { AnimateButtons(); });
}

void MainScreen::AnimateButtons() {
    m_MainContainer->SetActive(true);
    for (TweenPosition* tween : m_ButtonTweens) {
        // Taken from the screen's height at this moment, so that the buttons travel its full
        // height: 1080 gives a start at y = -1080.
        tween->from = {0, -static_cast<float>(ScreenSystem::GetActualScreenHeight()), 0};
        tween->Restart();
    }
    m_LogoFlareTexture->SetActive(true);
    m_VersionLabel->SetActive(true);
}

/// Android signs in by itself; elsewhere the player is asked once.
void MainScreen::CheckAccountAndBackup() {
    if (Device::Platform() == PlatformKind::Android ||
        SaveGame::saveGame->generalData->m_GooglePromptShown != 0) {
        GameManager::CheckForCloudBackup();
        return;
    }
    SaveGame::saveGame->generalData->m_GooglePromptShown = 1;
    // Saved before the prompt is due, so that quitting during the six seconds of delay still
    // counts as having been asked.
    SaveGame::saveGame->generalData->Save();
    CallAfter(LOGIN_PROMPT_DELAY, &PromptUserToConnectRecoverableAccount);
}

void MainScreen::OnLocalize() {
    const QString translated = LOGO_TEXT_PREFIX + Localization::language();
    // A language without a logo picture of its own gets the English one.
    m_LogoTextTexture->SetSpriteName(Sprites::Has(translated) ? translated : LOGO_TEXT_PREFIX + "English");
}

void MainScreen::OnPlay() {
    ScreenSystem::EnsureUnlockedSpaceShip();
    // Saving comes after EnsureUnlockedSpaceShip, so that a ship unlocked there is part of the
    // save.
    SaveGame::saveGame->SaveAll();
    // Must be set before the fade-out restarts, because GoToNextScreen reads it when the tween
    // ends.
    m_NextScreen = ScreenSystem::FirstGameScreen();
    CheckTween(*m_FadeOutTween);
    m_FadeOutTween->Restart();
    ScreenSystem::ShowLoadingWindow(true);
}

void MainScreen::GoToNextScreen() {
    ScreenSystem::ShowMenuBackground(false);
    ScreenSystem::SwitchToScreen(m_NextScreen);
    Pellarin::PauseUIBlockAndHighlight(false);
}

void MainScreen::OpenSettingsWindow() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::Settings, true, true);
}

void MainScreen::AskToQuit() {
    ScreenSystem::OpenConfirmationWindow(DialogKind::Quit, &Device::Quit, {}, {}, {}, -1, true);
}

void MainScreen::HandleSystemKey(const QString& key) {
    if (key == "back") {
        AskToQuit();
    }
}
