#pragma once

#include <QStringList>

#include "platform/scene/FrameClock.h"
#include "platform/services/Speech.h"

/// A silent voice on the frame clock that remembers what it said, for the driver and the tests.
class SimulatedSpeech : public Speech {
public:
    static constexpr double SECONDS_PER_CHARACTER = 0.02;

    bool IsSystemReaderOn() const override { return m_IsSystemReaderOn; }

    void Speak(const QString& text) override {
        if (!text.isEmpty()) {
            m_Spoken.append(text);
        }
        m_End = FrameClock::UnscaledNow() + static_cast<double>(text.size()) * SECONDS_PER_CHARACTER;
    }

    bool IsSpeaking() const override { return FrameClock::UnscaledNow() < m_End; }
    void SetSpeakingRate(float rate) override { m_Rate = rate; }
    void SetLocale(const QLocale& locale) override { m_Locale = locale; }

    QStringList m_Spoken;
    QLocale m_Locale;
    float m_Rate = 0;
    bool m_IsSystemReaderOn = false;

private:
    double m_End = 0;
};
