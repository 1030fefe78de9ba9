#include "platform/services/RenderedSpeech.h"

#include <QCoreApplication>
#include <espeak-ng/speak_lib.h>

#include "platform/audio/SoundDevice.h"
#include "platform/audio/SpeechStream.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Speech");
/// How much the engine makes between two hand-overs.
constexpr int CHUNK_MS = 40;
/// The engine's own volume, from 0 to 200, at which it peaks at 0.44 to 0.64 of full scale over the game's
/// texts in each of its languages, and the share of that which is played, so that the voice peaks below half
/// of full scale, as the cloud voice does, and leaves room for the effects that sound with it.
constexpr int ENGINE_VOLUME = 50;
constexpr float GAIN = 0.75f;
constexpr float FULL_SCALE = 32768;
/// The system's speech service: the slowest, the usual and the fastest words a minute.
constexpr int SLOWEST_WPM = 80;
constexpr int USUAL_WPM = 170;
constexpr int FASTEST_WPM = 449;

struct Rendering {
    SpeechStream* stream;
    quint64 text;
};

/// Called by the engine, on its thread, for each piece it has made; an answer of 1 makes it stop.
int TakeSamples(short* samples, int count, espeak_EVENT* events) {
    const auto* rendering = static_cast<const Rendering*>(events->user_data);
    std::vector<float> heard(static_cast<size_t>(std::max(count, 0)));
    for (size_t index = 0; index < heard.size(); ++index) {
        heard[index] = static_cast<float>(samples[index]) / FULL_SCALE * GAIN;
    }
    return rendering->stream->Add(rendering->text, heard) ? 0 : 1;
}

}  // namespace

int RenderedSpeech::WordsPerMinute(float rate) {
    rate = std::clamp(rate, 1.0f, 3.0f);
    const float wpm = rate < 2 ? SLOWEST_WPM + (USUAL_WPM - SLOWEST_WPM) * (rate - 1)
                               : USUAL_WPM + (FASTEST_WPM - USUAL_WPM) * (rate - 2);
    return static_cast<int>(std::lround(wpm));
}

std::unique_ptr<Speech> RenderedSpeech::Start() {
    if (!SoundDevice::IsOpen()) {
        return nullptr;
    }
    const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, CHUNK_MS, nullptr, 0);
    if (sampleRate <= 0) {
        LOG.Warning("The speech engine did not start; the speech service speaks instead");
        return nullptr;
    }
    espeak_SetSynthCallback(TakeSamples);
    espeak_SetParameter(espeakVOLUME, ENGINE_VOLUME, 0);
    return std::unique_ptr<Speech>(new RenderedSpeech(sampleRate));
}

RenderedSpeech::RenderedSpeech(int sampleRate)
    : m_Stream(std::make_shared<SpeechStream>(sampleRate)), m_Engine([this] { Synthesize(); }) {}

/// The mixer may read the stream a little longer, and so hears the fade of a text cut short here.
RenderedSpeech::~RenderedSpeech() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsClosing = true;
    }
    m_Stream->Begin();
    m_Wake.notify_one();
    m_Engine.join();
    espeak_Terminate();
}

bool RenderedSpeech::IsSystemReaderOn() const {
    return IsScreenReaderRunning();
}

void RenderedSpeech::Speak(const QString& text) {
    if (LOG.IsVerbose()) {
        LOG.Info(QString("%1 at %2")
                     .arg(IsSpeaking() ? "cut" : "speak")
                     .arg(FrameClock::UnscaledNow(), 0, 'f', 3));
    }
    m_Text = m_Stream->Begin();
    if (text.isEmpty()) {
        m_Stream->End(m_Text);
        return;
    }
    {
        const std::scoped_lock lock(m_Mutex);
        m_Next = Request{.text = text,
                         .number = m_Text,
                         .wordsPerMinute = WordsPerMinute(m_Rate),
                         .language = m_Locale.bcp47Name()};
    }
    m_Wake.notify_one();
}

bool RenderedSpeech::IsSpeaking() const {
    return m_Stream->IsPlaying(m_Text);
}

/// The engine's thread: says the newest request, and drops any that a newer one replaced before its turn.
void RenderedSpeech::Synthesize() {
    while (true) {
        std::unique_lock lock(m_Mutex);
        m_Wake.wait(lock, [this] { return m_IsClosing || m_Next; });
        if (m_IsClosing) {
            return;
        }
        const Request request = *std::exchange(m_Next, std::nullopt);
        lock.unlock();
        Say(request);
    }
}

void RenderedSpeech::Say(const Request& request) {
    if (request.language != m_Language) {
        m_Language = request.language;
        const QByteArray language = m_Language.toLatin1();
        espeak_VOICE voice{};
        voice.languages = language.constData();
        if (espeak_SetVoiceByProperties(&voice) != EE_OK) {
            QMetaObject::invokeMethod(qApp, [language = m_Language] {
                LOG.Warning("The speech engine has no voice for " + language + "; it speaks with the last");
            });
        }
        espeak_SetParameter(espeakVOLUME, ENGINE_VOLUME, 0);
    }
    espeak_SetParameter(espeakRATE, request.wordsPerMinute, 0);
    const QByteArray text = request.text.toUtf8();
    Rendering rendering{m_Stream.get(), request.number};
    espeak_Synth(text.constData(), static_cast<size_t>(text.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, &rendering);
    m_Stream->End(request.number);
}
