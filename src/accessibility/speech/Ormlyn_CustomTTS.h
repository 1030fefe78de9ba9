#pragma once

#include "platform/scene/Component.h"

/// A speech back end that, while it exists, speaks in place of the device's voice.
class Ormlyn_CustomTTS : public Component {
    Q_OBJECT

public:
    static inline QPointer<Ormlyn_CustomTTS> Instance;

    /// A rate of 1 is the ordinary pace.
    virtual void SpeakText(const QString& textToSay, float speakRate) = 0;
    virtual void StopSpeaking() = 0;
    virtual bool IsCurrentlySpeaking() const = 0;

private:
    void OnCreate() override { Instance = this; }
};
