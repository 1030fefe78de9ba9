/*
 * Moves the player's settings between the key-value store and the places where they take effect.
 * No copy is kept here: LoadSettings pushes each stored value or its default into the audio, the
 * device, the localization and some static flags, and SaveSettings reads back what is in effect
 * there. The SWITCHES table serves both directions, whereas a setting outside it needs its own
 * line in each method.
 */
#include "foundation/GameSettings.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "platform/audio/Audio.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Localization.h"

namespace {

/// A setting that is a plain switch somewhere in the game.
struct Switch {
    const char* key;
    // Points at the live static variable, so loading writes straight into it and saving reads from
    // it.
    bool* value;
    bool isOnByDefault;
};

const std::array<Switch, 5> SWITCHES = {{
    {"Settings_SkipTutorials", &GameManager::SkipTutorialsMode, false},
    {"Settings_NotificationResearchIsDone", &GameManager::m_NotificationWhenResearchIsDone, true},
    {"Settings_NotificationDailyRewardReady", &GameManager::m_NotificationWhenDailyReward, true},
    {"Settings_NotificationProductionStopped", &GameManager::m_NotificationWhenProductionStopped, true},
    {"Settings_AllowCloudBackup", &OnlineServices::AllowCloudBackup, true},
}};

constexpr const char* LANGUAGE_KEY = "Settings_Language";
constexpr const char* SFX_VOLUME_KEY = "Settings_SFXVolume";
constexpr const char* MUSIC_VOLUME_KEY = "Settings_MusicVolume";
constexpr const char* MUTE_AUDIO_KEY = "Settings_MuteAudio";
constexpr const char* MUTE_MUSIC_KEY = "Settings_MuteMusic";
constexpr const char* FRAME_RATE_KEY = "Settings_60FPSMode";
constexpr const char* PORTRAIT_KEY = "Settings_Orientation";
/// The screen reader keeps the rate that it really uses under a key of its own.
constexpr const char* SPEECH_SPEED_KEY = "Settings_SpeechSpeed";

// The default holds only while the key is missing. A stored 1 means on, and any other number means
// off.
bool ReadSwitch(const char* key, bool isOnByDefault) {
    return KeyValueStore::GetInt(key, isOnByDefault ? 1 : 0) == 1;
}

void WriteSwitch(const char* key, bool isOn) {
    KeyValueStore::SetInt(key, isOn ? 1 : 0);
}

// Used on loading and on saving alike, so a rate such as 45 or 120 becomes 30 both ways.
int SupportedFrameRate(int wanted) {
    return wanted == 60 ? 60 : 30;
}

bool IsPortrait() {
    // Both landscape sides count as not portrait, so the store does not tell them apart and
    // LoadSettings restores LandscapeLeft.
    return Device::Orientation() == ScreenOrientation::Portrait;
}

void ReportToAnalytics() {
    using enum GameAnalytics::GameAnalyticsUserProperty;
    // The using declaration makes Audio an enumerator in this scope, so the audio system needs the
    // leading colons.
    GameAnalytics::SetUserProperty(Audio, ::Audio::IsMuted() ? "muted" : "on");
    GameAnalytics::SetUserProperty(Framerate, QString::number(Device::TargetFrameRate()));
    GameAnalytics::SetUserProperty(ScreenOrientation, IsPortrait() ? "Portrait" : "Landscape");
}

}  // namespace

void GameSettings::OnEnable() {
    Instance = this;
    LoadSettings();
}

void GameSettings::LoadSettings() {
    // "None" stands for a language that was never stored, and the device's language is then used.
    const QString language = KeyValueStore::GetString(LANGUAGE_KEY, "None");
    SetLanguage(language == "None" ? GetLanguageFromDevice() : language);

    Audio::SetCategoryVolume(Audio::Category::SFX, KeyValueStore::GetFloat(SFX_VOLUME_KEY, 1));
    Audio::SetCategoryVolume(Audio::Category::Music, KeyValueStore::GetFloat(MUSIC_VOLUME_KEY, 0.7F));
    Audio::SetMuted(ReadSwitch(MUTE_AUDIO_KEY, false));
    // The store keeps "muted" but the audio system takes "enabled", hence the negation here and
    // its mirror in SaveSettings.
    Audio::SetMusicEnabled(!ReadSwitch(MUTE_MUSIC_KEY, false));

    for (const Switch& setting : SWITCHES) {
        *setting.value = ReadSwitch(setting.key, setting.isOnByDefault);
    }
    Device::SetTargetFrameRate(SupportedFrameRate(KeyValueStore::GetInt(FRAME_RATE_KEY)));
    Device::SetOrientation(ReadSwitch(PORTRAIT_KEY, true) ? ScreenOrientation::Portrait
                                                          : ScreenOrientation::LandscapeLeft);
    // Comes last because it reads the values back from the audio system and the device.
    ReportToAnalytics();
}

void GameSettings::SaveSettings() {
    // A language taken from the device is stored like a chosen one, so after the first save a
    // change of the device's language has no effect.
    KeyValueStore::SetString(LANGUAGE_KEY, GetLanguage());
    KeyValueStore::SetFloat(SFX_VOLUME_KEY, Audio::CategoryVolume(Audio::Category::SFX));
    KeyValueStore::SetFloat(MUSIC_VOLUME_KEY, Audio::CategoryVolume(Audio::Category::Music));
    WriteSwitch(MUTE_AUDIO_KEY, Audio::IsMuted());
    WriteSwitch(MUTE_MUSIC_KEY, !Audio::IsMusicEnabled());
    for (const Switch& setting : SWITCHES) {
        WriteSwitch(setting.key, *setting.value);
    }
    KeyValueStore::SetInt(FRAME_RATE_KEY, SupportedFrameRate(Device::TargetFrameRate()));
    WriteSwitch(PORTRAIT_KEY, IsPortrait());
    KeyValueStore::SetFloat(SPEECH_SPEED_KEY, 0.5F);
    KeyValueStore::Flush();
}

void GameSettings::SetLanguage(const QString& sLanguage) {
    Localization::SetLanguage(sLanguage);
    Ormlyn_AccessibilityManager::SetLanguage(sLanguage);
}

QString GameSettings::GetLanguage() {
    return Localization::language();
}

QString GameSettings::GetLanguageFromDevice(QLocale::Language systemLanguage) {
    const QString name = QLocale::languageToString(systemLanguage);
    // Qt gives the English name of a language, which is how the list spells it. Dutch is not
    // listed and falls back to the first entry, English.
    return m_AlreadyTranslated.contains(name) ? name : m_AlreadyTranslated.first();
}
