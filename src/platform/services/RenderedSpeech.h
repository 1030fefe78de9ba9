#pragma once

#include <QLocale>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/services/Speech.h"

class SpeechStream;

/// The system's speech engine, asked for samples that the game plays itself, so that a text cut short by the
/// next fades out instead of stopping with a click. The engine works on a thread of its own, far faster than
/// it speaks, and the game's mixer takes the samples on the sound device's thread.
class RenderedSpeech : public Speech {
public:
    /// None when the game's sound is not played by a device or the engine has no voices.
    static std::unique_ptr<Speech> Start();
    ~RenderedSpeech() override;

    bool IsSystemReaderOn() const override;
    void Speak(const QString& text) override;
    bool IsSpeaking() const override;
    void SetSpeakingRate(float rate) override { m_Rate = std::clamp(rate, 1.0f, 3.0f); }
    void SetLocale(const QLocale& locale) override { m_Locale = locale; }
    std::shared_ptr<SpeechStream> Samples() const override { return m_Stream; }

    /// What the engine is asked for: words a minute at a speaking rate, as the system's speech service
    /// would ask at that rate, so that the reader keeps its pace.
    static int WordsPerMinute(float rate);

private:
    struct Request {
        QString text;
        quint64 number = 0;
        int wordsPerMinute = 0;
        QString language;
    };

    explicit RenderedSpeech(int sampleRate);
    void Synthesize();
    void Say(const Request& request);

    std::shared_ptr<SpeechStream> m_Stream;
    quint64 m_Text = 0;
    float m_Rate = 2;
    QLocale m_Locale{QLocale::English};

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::optional<Request> m_Next;
    bool m_IsClosing = false;
    QString m_Language;
    std::thread m_Engine;
};
