#pragma once

#include <QBuffer>

#include "accessibility/speech/Ormlyn_CustomTTS.h"

class QAudioSink;
struct HttpResponse;
struct WAV;

/// Speech from a cloud service. It is used only when the configuration names the service and a key for it.
class Google_TTS : public Ormlyn_CustomTTS {
    Q_OBJECT

public:
    Google_TTS();
    ~Google_TTS() override;

    static bool IsConfigured();

    void SpeakText(const QString& textToSay, float speakRate) override;
    void StopSpeaking() override;
    bool IsCurrentlySpeaking() const override;

private:
    void OnAnswer(const HttpResponse& response);
    void Play(WAV sound);
    /// Lets what is playing die away over a moment rather than stop, which would click.
    void FadeOut();

    /// Owns the request in flight; destroying it drops the answer.
    std::unique_ptr<QObject> m_CurrentRequest;
    bool m_IsWaitingForSynth = false;
    double m_EndOfSound = 0;
    // Each sink reads its own samples, and goes before them.
    std::unique_ptr<QBuffer> m_Samples;
    std::unique_ptr<QAudioSink> m_AudioPlayer;
    std::unique_ptr<QBuffer> m_FadingSamples;
    std::unique_ptr<QAudioSink> m_FadingPlayer;
};
