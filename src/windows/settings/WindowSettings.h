#pragma once

#include "ui/GameWindow.h"

class Button;
class Label;
class Slider;
class Toggle;

/// The options: a main page that leads to the others. A change takes effect at once, and all settings are
/// stored when the window closes. The controls are filled silently, so opening a page changes nothing.
class WindowSettings : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Header)
    SCENE_REF(SceneObject, m_AllPagesButton)

    SCENE_REF(SceneObject, m_ContainerMain)
    SCENE_REF(SceneObject, m_PrivacyOptions)
    SCENE_REF(SceneObject, m_BackToMenuButton)
    SCENE_REF(SceneObject, m_AbandonPlanetButton)

    SCENE_REF(SceneObject, m_ContainerSocial)
    SCENE_REF(Label, m_AccountStateLabel)
    SCENE_REF(Label, m_PlayerIDLabel)
    SCENE_REF(Label, m_ResearchCompletedLabel)
    SCENE_REF(Label, m_PlanetsCompletedLabel)
    SCENE_REF(Label, m_SectorsCompletedLabel)
    SCENE_REF(Label, m_CloudSaveDetails)
    SCENE_REF(Button, m_CloudSaveButton)
    NOTIFYING_FIELD(QString, connectButtonText, ConnectButtonText, QString())

    SCENE_REF(SceneObject, m_ContainerLanguages)
    NOTIFYING_FIELD(QStringList, languages, Languages, QStringList())
    NOTIFYING_FIELD(QString, currentLanguage, CurrentLanguage, QString())

    SCENE_REF(SceneObject, m_ContainerInformation)
    SCENE_REF(Label, m_AboutLabel)
    /// One {key, address} for each web link that has an address.
    NOTIFYING_FIELD(QVariantList, links, Links, QVariantList())

    SCENE_REF(SceneObject, m_ContainerGame)
    SCENE_REF(Toggle, m_ShowTutorials)
    SCENE_REF(Toggle, m_ResearchNotificationToggle)
    SCENE_REF(Toggle, m_DailyRewardNotificationToggle)
    SCENE_REF(Toggle, m_ProductionNotificationToggle)

    SCENE_REF(SceneObject, m_ContainerAudio)
    SCENE_REF(Slider, m_SFXVolume)
    SCENE_REF(Slider, m_MusicVolume)
    SCENE_REF(Toggle, m_MuteAudioToggle)
    SCENE_REF(Toggle, m_60FPSMode)
    SCENE_REF(SceneObject, m_OrientationRow)

    SCENE_REF(SceneObject, m_ContainerAccessibility)
    SCENE_REF(Button, m_EnableButton)
    SCENE_REF(Button, m_DisableButton)
    SCENE_REF(Slider, m_SpeechSpeedSlider)
    SCENE_REF(Label, m_SpeechSpeedHint)
    SCENE_REF(SceneObject, m_HowToPlayButton)
    SCENE_REF(SceneObject, m_AccessibilityButton)

    void Open() override;
    void Close() override;
    /// Back from one of the pages leads to the list of pages; from the list it closes the window.
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void OnMainContainer();
    Q_INVOKABLE void OnSocialTab();
    Q_INVOKABLE void OnLanguagesTab();
    Q_INVOKABLE void OnInformationTab();
    Q_INVOKABLE void OnGameSettingsTab();
    Q_INVOKABLE void OnAudioTab();
    Q_INVOKABLE void OnAccessibilityTab();
    Q_INVOKABLE void OnHowToPlayTab();

    Q_INVOKABLE void OnShowPrivacyOptions();
    /// On a planet this asks whether to abandon it.
    Q_INVOKABLE void OnBackToMenu();
    /// Connects the account, or disconnects a connected one.
    Q_INVOKABLE void OnAccountButton();
    Q_INVOKABLE void CopyToClipboard();
    /// Backs the game up soon, and asks first when that replaces a backup.
    Q_INVOKABLE void OnCloudSaveSave();
    Q_INVOKABLE void OnLanguageButton(const QString& language);
    Q_INVOKABLE void OpenLink(const QString& address);

    Q_INVOKABLE void ToggleTutorials(bool isOn);
    Q_INVOKABLE void ToggleNotificationResearch(bool isOn);
    Q_INVOKABLE void ToggleNotificationDailyReward(bool isOn);
    Q_INVOKABLE void ToggleNotificationProductionStopped(bool isOn);

    Q_INVOKABLE void OnChangeSFXVolume(float volume);
    Q_INVOKABLE void OnChangeMusicVolume(float volume);
    Q_INVOKABLE void MuteAllAudio(bool isOn);
    Q_INVOKABLE void Toggle60FPS(bool isOn);
    Q_INVOKABLE void ToggleDeviceOrientation();

    Q_INVOKABLE void EnableAccessibility();
    Q_INVOKABLE void DisableAccessibility() { SwitchReader(false); }
    Q_INVOKABLE void OnChangeSpeechSpeed(float share);

private:
    /// Puts the reader's focus on `control` once the window has opened again.
    Task FocusOnceOpen(QPointer<SceneObject> control);
    void ShowPage(SceneObject* page, const QString& titleKey);
    void ShowAccount();
    void ShowCloudBackup();
    void BackUpSoon();
    void ShowReaderState();
    void SwitchReader(bool isOn);
    void AbandonPlanet();
};
