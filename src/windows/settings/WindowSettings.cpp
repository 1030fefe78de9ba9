/*
 * Runs the settings window, whose pages are containers of which ShowPage shows one at a time. The
 * method of a page first fills its controls from the current state and then calls ShowPage, so a
 * page is up to date whenever it is entered. Controls act on the settings at once, and Close saves
 * them. Online requests and confirmation dialogs answer later, so callbacks that touch the window
 * are wrapped in Guarded, and the account is read afresh after each change of login.
 */
#include "windows/settings/WindowSettings.h"

#include "accessibility/Accessibility_HowToPlay.h"
#include "accessibility/AccessibleUIGroupRoot.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "online/AdSystem.h"
#include "online/OnlineServices.h"
#include "planet_ui/BottomMenu.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/Display.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "progression/research/ResearchManager.h"
#include "space/map/SpaceMap.h"
#include "ui/ScreenSystem.h"
#include "windows/WindowSupport.h"
#include "world/GameWorld.h"

namespace {

using ConfirmationId = ConfirmationWindow::ConfirmationId;
using ScreenId = ScreenSystem::ScreenId;
using WindowSupport::Grouped;

constexpr int HIGH_FRAME_RATE = 60;
constexpr int LOW_FRAME_RATE = 30;
// The reader counts its rate up to 100, and the slider holds a share of that: 53 becomes 0.53.
constexpr float MAX_SPEECH_RATE = 100;

QVariantList LinksWithAnAddress() {
    const WebLinks links = WebLinks::Get();
    // Stays empty without an address, since a bare "mailto:" would pass the check below and be
    // listed.
    const QString mail =
        links.feedbackMail.isEmpty() ? QString() : "mailto:" + links.feedbackMail + "?subject=Feedback";
    QVariantList shown;
    // The first entry names std::pair and so fixes the element type, which the bare braces after
    // it rely on.
    for (const auto& [key, address] : {std::pair{"@G_SettingsChat", links.chat},
                                       {"@G_SettingsFeedback", mail},
                                       {"@G_SettingsPrivacyPolicy", links.privacyPolicy},
                                       {"@G_ChangeLog", links.changeLogPage}}) {
        if (!address.isEmpty()) {
            shown.append(QVariantMap{{"key", key}, {"address", address}});
        }
    }
    return shown;
}

}  // namespace

void WindowSettings::Open() {
    WindowSupport::PauseTutorials(true);
    GameWindow::Open();
    OnMainContainer();
}

void WindowSettings::Close() {
    // The handlers of toggles and sliders call no save themselves, so this one covers them.
    GameSettings::SaveSettings();
    GameWindow::Close();
    WindowSupport::PauseTutorials(false);
}

void WindowSettings::HandleSystemKey(const QString& key) {
    // On a subpage, back returns to the main page; on the main page it goes to the base class, as
    // other keys do everywhere.
    if (key == "back" && !m_ContainerMain->IsActiveSelf()) {
        OnMainContainer();
        return;
    }
    GameWindow::HandleSystemKey(key);
}

void WindowSettings::ShowPage(SceneObject* page, const QString& titleKey) {
    m_Header->SetKey(titleKey);
    const bool isMainPage = page == m_ContainerMain;
    const ScreenId screen = ScreenSystem::GetCurrentScreenID();
    m_AllPagesButton->SetActive(!isMainPage);
    // On a planet the main page offers to abandon it, on other screens to go back to the menu, and
    // in the main menu neither.
    m_AbandonPlanetButton->SetActive(isMainPage && screen == ScreenId::GameWorld);
    m_BackToMenuButton->SetActive(isMainPage && screen != ScreenId::GameWorld && screen != ScreenId::Main);
    // A new page must join this list, or it would be neither shown nor hidden when another page
    // opens.
    for (SceneObject* container :
         {m_ContainerMain, m_ContainerSocial, m_ContainerLanguages, m_ContainerInformation, m_ContainerGame,
          m_ContainerAudio, m_ContainerAccessibility}) {
        container->SetActive(container == page);
    }
}

void WindowSettings::OnMainContainer() {
    m_PrivacyOptions->SetActive(AdSystem::GetShouldShowPrivacyButton());
    ShowPage(m_ContainerMain, "@G_Settings");
}

void WindowSettings::OnShowPrivacyOptions() {
    AdSystem::ShowPrivacyOptionsForm();
}

void WindowSettings::OnBackToMenu() {
    // On a planet the way out is AbandonPlanet, which needs a yes and leads to the space map;
    // other screens go to the main menu at once.
    if (ScreenSystem::GetCurrentScreenID() == ScreenId::GameWorld) {
        ScreenSystem::OpenConfirmationWindow(ConfirmationId::AbandonPlanet,
                                             Guarded(this, &WindowSettings::AbandonPlanet));
        return;
    }
    // The save must come first, while the world and the space map still exist.
    GameManager::SaveGame_Full();
    GameWorld::DeleteWorld(GameWorld::ELeaveReason::BackToSpace);
    SpaceMap::DeleteSpaceMap();
    CloseWindow();
    ScreenSystem::SwitchToScreen(ScreenId::Main);
}

void WindowSettings::AbandonPlanet() {
    BottomMenu::Show(false);
    WindowSupport::CloseIfOpen(*this);
    GameWorld::DeleteWorld(GameWorld::ELeaveReason::AbandonPlanet);
    ScreenSystem::SwitchToScreen(ScreenId::SpaceMap);
}

void WindowSettings::OnSocialTab() {
    m_ResearchCompletedLabel->SetText(Grouped(ResearchManager::GetNumberOfCompletedTasks()));
    m_PlanetsCompletedLabel->SetText(Grouped(SaveGame::saveGame->playerData->m_CompletedPlanets));
    // A negative sector index counts as no completed sector, so -1 shows as 0.
    m_SectorsCompletedLabel->SetText(
        Grouped(std::max(SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex, 0)));
    ShowAccount();
    ShowPage(m_ContainerSocial, "@G_SettingsAccount");
}

// Also called after connecting and disconnecting, so whatever depends on the login must be
// refreshed here.
void WindowSettings::ShowAccount() {
    const bool isConnected = OnlineServices::IsConnectedWithRecoverableAccount();
    SetConnectButtonText(
        Localization::ToUpper(Localization::Get(isConnected ? "@G_Disconnect" : "@G_Connect")));
    m_AccountStateLabel->SetText(
        isConnected
            ? Localization::Get("@G_SettingsConnectedAs").replace("XX", OnlineServices::USERDISPLAYNAME())
            : Localization::Get("@G_SettingsNotConnected"));
    m_PlayerIDLabel->SetText(OnlineServices::BACKENDID());
    ShowCloudBackup();
}

void WindowSettings::ShowCloudBackup() {
    const bool canBackUp = OnlineServices::AllowCloudBackup && OnlineServices::IsLoggedIn();
    m_CloudSaveButton->SetInteractable(canBackUp);
    // Only a backup that this game made is this game's: another device's, or one that cannot be restored, is
    // not.
    const std::optional<CloudSaveMetaData> own = OnlineServices::GetOwnCloudBackupMetaData();
    // An own backup is described only while backing up is possible; otherwise the text says that
    // there is none or that backups are unavailable.
    if (canBackUp && own) {
        m_CloudSaveDetails->SetText(Localization::Get("@G_CloudSaveHeld")
                                        .replace("DD", own->m_SaveDate)
                                        .replace("LL", Grouped(own->m_PlayerLevel)));
    } else {
        m_CloudSaveDetails->SetKey(canBackUp ? "@G_CloudSaveNone" : "@G_CloudSaveUnavailable");
    }
}

void WindowSettings::OnCloudSaveSave() {
    // Another device's backup is never written over unasked: the player is asked about it instead.
    if (OnlineServices::GetForeignCloudBackupContent()) {
        GameManager::CheckForCloudBackup();
    } else if (OnlineServices::GetOwnCloudBackupMetaData()) {
        // Replacing this game's own backup needs a yes; where there is none, nothing can be lost
        // and the backup starts unasked.
        ScreenSystem::OpenConfirmationWindow(ConfirmationId::CloudSaveConfirm,
                                             Guarded(this, &WindowSettings::BackUpSoon), [] {});
    } else {
        BackUpSoon();
    }
}

void WindowSettings::BackUpSoon() {
    GameManager::CreateCloudBackupSoon();
    // The backup is only requested at this point, so the text announces it; its details appear
    // when the account is shown again.
    m_CloudSaveDetails->SetKey("@G_CloudSaveSoon");
    Ormlyn_AccessibilityManager::Say(m_CloudSaveDetails->Text());
}

void WindowSettings::OnAccountButton() {
    // Checked before the login state, so without a connection the button neither connects nor
    // disconnects.
    if (!OnlineServices::AreWeOnline()) {
        ScreenSystem::OpenConfirmationWindow(
            ConfirmationId::None, Guarded(this, [this] { WindowSupport::CloseIfOpen(*this); }), {},
            Localization::Get("@G_NoConnection"), Localization::Get("@G_Error_CouldNotConnectLong"));
    } else if (OnlineServices::IsConnectedWithRecoverableAccount()) {
        OnlineServices::ForgetLogin();
        ShowAccount();
    } else {
        // Shown before the request, or an answer given at once would leave the waiting screen up.
        ScreenSystem::ShowWaitingScreen(true);
        OnlineServices::ConnectWithRecoverableAccount(Guarded(this, [this](bool, const QString&) {
            ScreenSystem::ShowWaitingScreen(false);
            // The result passed in is ignored: success and failure alike are read back from the
            // account state, which is then spoken.
            ShowAccount();
            Ormlyn_AccessibilityManager::Say(m_AccountStateLabel->Text());
        }));
    }
}

void WindowSettings::CopyToClipboard() {
    Device::SetClipboard(OnlineServices::BACKENDID());
    WindowSupport::ShowMessage("@G_CopiedToClipboardHeader", Localization::Get("@G_CopiedToClipboard"));
}

void WindowSettings::OnLanguagesTab() {
    SetLanguages(Localization::KnownLanguages());
    SetCurrentLanguage(Localization::language());
    ShowPage(m_ContainerLanguages, "@G_SettingsLanguage");
}

void WindowSettings::OnLanguageButton(const QString& language) {
    GameSettings::SetLanguage(language);
    // A language is saved at once, without waiting for Close.
    GameSettings::SaveSettings();
    SetCurrentLanguage(Localization::language());
}

void WindowSettings::OnInformationTab() {
    m_AboutLabel->SetText(Localization::Get("@G_SettingsAbout").replace("XX", Device::Version()));
    SetLinks(LinksWithAnAddress());
    ShowPage(m_ContainerInformation, "@G_SettingsInformation");
}

void WindowSettings::OpenLink(const QString& address) {
    Device::OpenUrl(address);
}

void WindowSettings::OnGameSettingsTab() {
    // The toggle is the opposite of the flag: with SkipTutorialsMode true it is unchecked, and
    // ToggleTutorials inverts it back.
    m_ShowTutorials->SetCheckedSilently(!GameManager::SkipTutorialsMode);
    m_ResearchNotificationToggle->SetCheckedSilently(GameManager::m_NotificationWhenResearchIsDone);
    m_DailyRewardNotificationToggle->SetCheckedSilently(GameManager::m_NotificationWhenDailyReward);
    m_ProductionNotificationToggle->SetCheckedSilently(GameManager::m_NotificationWhenProductionStopped);
    ShowPage(m_ContainerGame, "@G_SettingsGame");
}

void WindowSettings::ToggleTutorials(bool isOn) {
    GameManager::SkipTutorialsMode = !isOn;
}

void WindowSettings::ToggleNotificationResearch(bool isOn) {
    GameManager::m_NotificationWhenResearchIsDone = isOn;
}

void WindowSettings::ToggleNotificationDailyReward(bool isOn) {
    GameManager::m_NotificationWhenDailyReward = isOn;
}

void WindowSettings::ToggleNotificationProductionStopped(bool isOn) {
    GameManager::m_NotificationWhenProductionStopped = isOn;
}

void WindowSettings::OnAudioTab() {
    m_SFXVolume->SetValueSilently(Audio::CategoryVolume(Audio::Category::SFX));
    m_MusicVolume->SetValueSilently(Audio::CategoryVolume(Audio::Category::Music));
    m_MuteAudioToggle->SetCheckedSilently(Audio::IsMuted());
    // A rate other than 60 shows as off, and switching then sets 60 or 30.
    m_60FPSMode->SetCheckedSilently(Device::TargetFrameRate() == HIGH_FRAME_RATE);
    m_OrientationRow->SetActive(Device::IsPhone());
    ShowPage(m_ContainerAudio, "@G_SettingsAudio");
}

void WindowSettings::OnChangeSFXVolume(float volume) {
    Audio::SetCategoryVolume(Audio::Category::SFX, volume);
}

void WindowSettings::OnChangeMusicVolume(float volume) {
    Audio::SetCategoryVolume(Audio::Category::Music, volume);
}

void WindowSettings::MuteAllAudio(bool isOn) {
    Audio::SetMuted(isOn);
    Audio::SetMusicEnabled(!isOn);
}

void WindowSettings::Toggle60FPS(bool isOn) {
    Device::SetTargetFrameRate(isOn ? HIGH_FRAME_RATE : LOW_FRAME_RATE);
}

void WindowSettings::ToggleDeviceOrientation() {
    // The window may have been turned by resizing it, so the choice first catches up with what is shown.
    const bool isPortrait = Display::IsPortrait();
    // The orientation is read once before either call, since the first may change it. From
    // portrait this sets Portrait, then LandscapeLeft; from landscape, LandscapeLeft, then
    // Portrait.
    Device::SetOrientation(isPortrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
    Device::SetOrientation(isPortrait ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

void WindowSettings::OnAccessibilityTab() {
    // A desktop gets the Android hint, as only iOS has one of its own.
    m_SpeechSpeedHint->SetKey(Ormlyn_AccessibilityManager::KeyForInput(
        Device::Platform() == PlatformKind::Ios ? "@A_SpeedHintiOS" : "@A_SpeedHintAndroid"));
    m_SpeechSpeedSlider->SetValueSilently(static_cast<float>(Ormlyn_AccessibilityManager::GetSpeechRate()) /
                                          MAX_SPEECH_RATE);
    ShowReaderState();
    ShowPage(m_ContainerAccessibility, "@G_SettingsAccessibility");
}

void WindowSettings::ShowReaderState() {
    const bool isOn = Ormlyn_AccessibilityManager::IsEnabled();
    // The two buttons are opposites, and the speed can be set only while the reader is on.
    m_EnableButton->SetInteractable(!isOn);
    m_DisableButton->SetInteractable(isOn);
    m_SpeechSpeedSlider->SetInteractable(isOn);
}

void WindowSettings::EnableAccessibility() {
    ScreenSystem::OpenConfirmationWindow(
        ConfirmationId::None, Guarded(this, [this] { SwitchReader(true); }), [] {},
        Localization::Get("@A_EnableAccessibilityConfirmHeader"),
        Localization::Get("@A_EnableAccessibilityConfirmDesc"));
}

void WindowSettings::SwitchReader(bool isOn) {
    Ormlyn_AccessibilityManager::EnableAccessibility(isOn, false);
    // Reads the state back instead of using isOn, so the buttons match what the reader reports.
    ShowReaderState();
}

void WindowSettings::OnChangeSpeechSpeed(float share) {
    constexpr float ROUNDING_ERROR = 0.001f;  // 0.53f times 100 is just below 53
    // Truncating alone would turn that 53 into 52; the small addition lifts it over the whole
    // number, while 52.9 still gives 52.
    Ormlyn_AccessibilityManager::SetSpeechRate(TruncateToInt(share * MAX_SPEECH_RATE + ROUNDING_ERROR));
}

/// The help for playing by ear takes the screen; back from it, the settings open again on the same page, with
/// the focus on the control that opened it.
void WindowSettings::OnHowToPlayTab() {
    // The window may be destroyed while the help is up; the pointer is then null and nothing is
    // reopened.
    Accessibility_HowToPlay::ShowHowToPlay([settings = QPointer(this)] {
        if (settings) {
            ScreenSystem::ShowWindow(WindowId::Settings, true, true);
            // Must follow ShowWindow, because Open switches to the main page.
            settings->OnAccessibilityTab();
            settings->StartTask(settings->FocusOnceOpen(settings->m_HowToPlayButton.get()));
        }
    });
    CloseWindow();
}

// The pointer is taken by value so that the coroutine keeps its own copy across the waits; it
// turns null if the control is destroyed.
Task WindowSettings::FocusOnceOpen(QPointer<SceneObject> control) {
    // The window's container of the reader takes its elements a frame after it opens.
    co_await NextFrame();
    co_await NextFrame();
    Ormlyn_AccessibilityManager::SelectElement(control, true);
    // Back from the page leads to the page's button, as if it had been chosen there.
    auto* pageButton = m_AccessibilityButton->GetComponentInChildren<Ormlyn_BaseElement>();
    // Without a reader element on the button, or a container around it, no opener is noted.
    if (AccessibleUIGroupRoot* container = pageButton ? pageButton->GetUIGroupContainer() : nullptr) {
        container->NoteOpener(pageButton);
    }
}
