import QtQuick
import QtQuick.Layouts
import "Settings"
import Starstead

WindowFrame {
    id: frame

    preferredHeight: (Display.portrait ? 9.5 : 6) * Theme.touch
    preferredWidth: 14 * Theme.touch
    titleKey: "@G_Settings"
    window: WindowSettings {
        id: settings
        m_60FPSMode: highFrameRate
        m_AbandonPlanetButton: abandon
        m_AboutLabel: about
        m_AccountStateLabel: accountState
        m_AllPagesButton: allPages
        m_BackToMenuButton: toMenu
        m_CloudSaveButton: cloudSave
        m_CloudSaveDetails: cloudDetails
        m_ContainerAccessibility: accessibilityPage
        m_ContainerAudio: audioPage
        m_ContainerGame: gamePage
        m_ContainerInformation: informationPage
        m_ContainerLanguages: languagePage
        m_ContainerMain: mainPage
        m_ContainerSocial: accountPage
        m_DailyRewardNotificationToggle: notifyDaily
        m_DisableButton: readerOff
        m_EnableButton: readerOn
        m_Header: frame.header
        m_MusicVolume: music
        m_MuteAudioToggle: mute
        m_OrientationRow: orientation
        m_PlanetsCompletedLabel: planets.value
        m_PlayerIDLabel: playerId
        m_PrivacyOptions: privacy
        m_ProductionNotificationToggle: notifyProduction
        m_ResearchCompletedLabel: research.value
        m_ResearchNotificationToggle: notifyResearch
        m_SFXVolume: effects
        m_SectorsCompletedLabel: sectors.value
        m_ShowTutorials: tutorials
        m_SpeechSpeedHint: speechHint
        m_HowToPlayButton: howToPlay
        m_AccessibilityButton: accessibilityRow
        m_SpeechSpeedSlider: speechRate
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ScrollView {
            SettingsPage {
                id: mainPage

                MenuRow {
                    icon: "icon_sound"
                    key: "@G_SettingsAudio"
                    onClicked: settings.OnAudioTab()
                }
                MenuRow {
                    icon: "icon_settings"
                    key: "@G_SettingsGame"
                    onClicked: settings.OnGameSettingsTab()
                }
                MenuRow {
                    id: accessibilityRow
                    icon: "icon_accessibility"
                    key: "@G_SettingsAccessibility"
                    onClicked: settings.OnAccessibilityTab()
                }
                MenuRow {
                    icon: "icon_profile"
                    key: "@G_SettingsAccount"
                    onClicked: settings.OnSocialTab()
                }
                MenuRow {
                    icon: "icon_language"
                    key: "@G_SettingsLanguage"
                    onClicked: settings.OnLanguagesTab()
                }
                MenuRow {
                    icon: "icon_info"
                    key: "@G_SettingsInformation"
                    onClicked: settings.OnInformationTab()
                }
                MenuRow {
                    id: privacy
                    icon: "icon_lock"
                    key: "@G_SettingsPrivacy"
                    onClicked: settings.OnShowPrivacyOptions()
                }
            }

            SettingsPage {
                id: audioPage

                SettingsCard {
                    spacing: 0

                    Label {
                        key: effects.key
                        reader.enabled: false
                    }
                    Slider {
                        id: effects
                        key: "@G_SettingsEffects"
                        objectName: "Effects Volume"
                        onChanged: volume => settings.OnChangeSFXVolume(volume)
                    }
                    Label {
                        key: music.key
                        reader.enabled: false
                    }
                    Slider {
                        id: music
                        key: "@G_SettingsMusic"
                        objectName: "Music Volume"
                        onChanged: volume => settings.OnChangeMusicVolume(volume)
                    }
                    Switch {
                        id: mute
                        objectName: "Mute"
                        key: "@G_SettingsMute"
                        onToggled: isOn => settings.MuteAllAudio(isOn)
                    }
                }
                SettingsCard {
                    Switch {
                        id: highFrameRate
                        objectName: "High Frame Rate"
                        key: "@G_Settings60FPS"
                        onToggled: isOn => settings.Toggle60FPS(isOn)
                    }
                    RowLayout {
                        id: orientation

                        Label {
                            Layout.fillWidth: true
                            key: "@G_Orientation"
                        }
                        SecondaryButton {
                            fill: Theme.ground
                            icon: "icon_rotate"
                            key: Display.portrait ? "@G_SettingsPortrait" : "@G_SettingsLandscape"
                            onClicked: settings.ToggleDeviceOrientation()
                        }
                    }
                }
            }

            SettingsPage {
                id: gamePage

                SettingsCard {
                    Switch {
                        id: tutorials
                        key: "@G_SettingsTutorials"
                        onToggled: isOn => settings.ToggleTutorials(isOn)
                    }
                }
                SettingsCard {
                    spacing: 0

                    Caption {
                        key: "@G_SettingsNotifications"
                    }
                    Switch {
                        id: notifyResearch
                        key: "@G_SettingsNotifyResearch"
                        onToggled: isOn => settings.ToggleNotificationResearch(isOn)
                    }
                    Switch {
                        id: notifyDaily
                        key: "@G_SettingsNotifyDailyReward"
                        onToggled: isOn => settings.ToggleNotificationDailyReward(isOn)
                    }
                    Switch {
                        id: notifyProduction
                        key: "@G_SettingsNotifyProduction"
                        onToggled: isOn => settings.ToggleNotificationProductionStopped(isOn)
                    }
                }
            }

            SettingsPage {
                id: accessibilityPage

                SettingsCard {
                    Label {
                        key: "@G_SettingsScreenReader"
                    }
                    RowLayout {
                        spacing: Theme.gap

                        PrimaryButton {
                            id: readerOn
                            Layout.fillWidth: true
                            key: "@G_SettingsEnable"
                            onClicked: settings.EnableAccessibility()
                        }
                        SecondaryButton {
                            id: readerOff
                            Layout.fillWidth: true
                            fill: Theme.ground
                            key: "@G_SettingsDisable"
                            onClicked: settings.DisableAccessibility()
                        }
                    }
                }
                SettingsCard {
                    spacing: 0

                    Label {
                        key: speechRate.key
                        reader.enabled: false
                    }
                    Slider {
                        id: speechRate
                        key: "@G_SettingsSpeechRate"
                        objectName: "Speech Rate"
                        onChanged: share => settings.OnChangeSpeechSpeed(share)
                    }
                    Paragraph {
                        id: speechHint
                        ink: Theme.muted
                        size: Theme.captionSize
                    }
                }
                MenuRow {
                    id: howToPlay
                    icon: "icon_help"
                    key: "@G_SettingsHowToPlay"
                    onClicked: settings.OnHowToPlayTab()
                }
            }

            SettingsPage {
                id: accountPage

                SettingsCard {
                    RowLayout {
                        spacing: Theme.radius

                        Sprite {
                            name: "icon_account"
                            size: Theme.largeIcon
                        }
                        Paragraph {
                            id: accountState
                            plain: true
                        }
                    }
                    PrimaryButton {
                        Layout.fillWidth: true
                        objectName: "Account Button"
                        text: settings.connectButtonText
                        onClicked: settings.OnAccountButton()
                    }
                    RowLayout {
                        ColumnLayout {
                            spacing: 0

                            AccessibleLabel {
                            }
                            Caption {
                                key: "@G_SettingsPlayerID"
                            }
                            Label {
                                id: playerId
                                Layout.fillWidth: true
                                objectName: "Player ID Value"
                                plain: true
                            }
                        }
                        SecondaryButton {
                            fill: Theme.ground
                            key: "@G_SettingsCopy"
                            onClicked: settings.CopyToClipboard()
                        }
                    }
                }
                SettingsCard {
                    RowLayout {
                        spacing: Theme.radius

                        Sprite {
                            name: "icon_cloud"
                            size: Theme.largeIcon
                        }
                        ColumnLayout {
                            spacing: 0

                            Caption {
                                key: "@G_CloudSave"
                            }
                            Paragraph {
                                id: cloudDetails
                                objectName: "Cloud Backup State"
                            }
                        }
                    }
                    SecondaryButton {
                        id: cloudSave
                        Layout.fillWidth: true
                        fill: Theme.ground
                        icon: "icon_cloud"
                        key: "@G_CloudSaveNow"
                        objectName: "Cloud Backup Button"
                        onClicked: settings.OnCloudSaveSave()
                    }
                }
                SettingsCard {
                    ProgressFigure {
                        id: research
                        icon: "icon_research"
                        key: "@G_SettingsResearchCompleted"
                    }
                    ProgressFigure {
                        id: planets
                        icon: "icon_JunglePlanet"
                        key: "@G_SettingsPlanetsCompleted"
                    }
                    ProgressFigure {
                        id: sectors
                        icon: "icon_space"
                        key: "@G_SettingsSectorsCompleted"
                    }
                }
            }

            SettingsPage {
                id: languagePage

                Repeater {
                    model: settings.languages

                    Tab {
                        required property string modelData

                        checked: modelData === settings.currentLanguage
                        group: "Language"
                        reader.m_IsInList: true
                        icon: "language_" + modelData
                        key: "@G_Language_" + modelData
                        onClicked: settings.OnLanguageButton(modelData)
                    }
                }
            }

            SettingsPage {
                id: informationPage

                SettingsCard {
                    Layout.columnSpan: informationPage.columns

                    Sprite {
                        Layout.alignment: Qt.AlignHCenter
                        name: "large_icon"
                        size: Theme.hugeIcon
                    }
                    Paragraph {
                        id: about
                        align: Text.AlignHCenter
                    }
                }
                Repeater {
                    model: settings.links

                    MenuRow {
                        required property var modelData

                        icon: "icon_link"
                        key: modelData.key
                        onClicked: settings.OpenLink(modelData.address)
                    }
                }
            }
        }

        SecondaryButton {
            id: toMenu
            Layout.fillWidth: true
            key: "@G_MainMenu"
            onClicked: settings.OnBackToMenu()
        }
        DangerButton {
            id: abandon
            Layout.fillWidth: true
            key: "@G_AbandonPlanet"
            onClicked: settings.OnBackToMenu()
        }
        SecondaryButton {
            id: allPages
            Layout.fillWidth: true
            icon: "icon_left"
            key: "@G_SettingsAllPages"
            onClicked: settings.OnMainContainer()
        }
    }
}
