#pragma once

#include <QLocale>
#include <QPointer>
#include <QStringList>

#include "platform/device/Device.h"
#include "platform/scene/Component.h"

/// Applies the player's stored settings at start-up, and stores whatever is in effect when asked.
class GameSettings : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The dialog tutorials then use their demo set.
    SCENE_FIELD(bool, m_DemoMode, false)

    static inline QPointer<GameSettings> Instance;
    static inline bool m_Use3DClouds = false;
    /// The languages that a first start may take from the device.
    static inline const QStringList m_AlreadyTranslated = {"English",  "German",  "Russian",   "Spanish",
                                                           "Korean",   "Turkish", "French",    "Polish",
                                                           "Japanese", "Italian", "Portuguese"};
    static inline const QString HIGHLIGHTCOLOR = "[AAEEFF]";
    static inline const QString HIGHLIGHTCOLOR_TUTORIAL = "[53e2fe]";

    static void LoadSettings();
    /// Also flushes the key-value store.
    static void SaveSettings();

    /// Sets the language of the texts and of the screen reader.
    static void SetLanguage(const QString& sLanguage);
    static QString GetLanguage();
    static QString GetLanguageFromDevice(
        QLocale::Language systemLanguage = Device::SystemLocale().language());

protected:
    void OnEnable() override;
};
