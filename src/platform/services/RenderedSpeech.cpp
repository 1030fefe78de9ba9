#include "platform/services/RenderedSpeech.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <espeak-ng/speak_lib.h>

#include "platform/audio/SpeechStream.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Speech");
/// How much the engine makes between two hand-overs, and how much the device holds ahead. The second is
/// what a cut waits before its fade begins, and what keeps the voice fed while the machine is busy.
constexpr int CHUNK_MS = 40;
constexpr float DEVICE_AHEAD_SECONDS = 0.08f;
constexpr int FEED_MS = 10;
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
    if (QMediaDevices::defaultAudioOutput().isNull()) {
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
    : m_Stream(std::make_unique<SpeechStream>(sampleRate)), m_Engine([this] { Synthesize(); }) {
    m_DeviceThread.setObjectName("Speech");
    m_Feeder.moveToThread(&m_DeviceThread);
}

RenderedSpeech::~RenderedSpeech() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsClosing = true;
    }
    const bool isHeard = m_DeviceThread.isRunning() && IsSpeaking();
    m_Stream->Begin();
    m_Wake.notify_one();
    m_Engine.join();
    espeak_Terminate();
    if (m_DeviceThread.isRunning()) {
        // A game that closes in the middle of a text lets the device play the fade it holds instead of
        // dropping it with a click.
        if (isHeard) {
            std::this_thread::sleep_for(
                std::chrono::duration<float>(DEVICE_AHEAD_SECONDS + SpeechStream::CUT_SECONDS * 2));
        }
        QMetaObject::invokeMethod(
            &m_Feeder, [this] { CloseDevice(); }, Qt::BlockingQueuedConnection);
        m_DeviceThread.quit();
        m_DeviceThread.wait();
    }
}

/// On the device's thread, which keeps the sink filled from its event loop, with silence between texts.
void RenderedSpeech::OpenDevice() {
    QAudioFormat format;
    format.setChannelCount(1);
    format.setSampleRate(m_Stream->SampleRate());
    format.setSampleFormat(QAudioFormat::Float);
    m_Sink = std::make_unique<QAudioSink>(format);
    m_Sink->setBufferSize(static_cast<qsizetype>(DEVICE_AHEAD_SECONDS * float(format.sampleRate())) *
                          format.bytesPerSample());
    QIODevice* output = m_Sink->start();
    // Fed every few milliseconds, the device only runs dry when this thread was held up, and then the voice
    // stops short where it was: said in the log, so that a recording's abrupt edge can be told from others.
    QObject::connect(m_Sink.get(), &QAudioSink::stateChanged, m_Sink.get(), [](QAudio::State state) {
        if (state == QAudio::IdleState && LOG.IsVerbose()) {
            QMetaObject::invokeMethod(qApp, [] {
                LOG.Info(
                    QString("the voice's device ran dry at %1").arg(FrameClock::UnscaledNow(), 0, 'f', 3));
            });
        }
    });
    m_FeedTimer = new QTimer(m_Sink.get());
    QObject::connect(m_FeedTimer, &QTimer::timeout, m_Sink.get(), [this, sink = m_Sink.get(), output] {
        std::vector<float> samples(static_cast<size_t>(sink->bytesFree()) / sizeof(float));
        m_Stream->Read(samples);
        output->write(reinterpret_cast<const char*>(samples.data()),
                      static_cast<qint64>(samples.size() * sizeof(float)));
    });
    m_FeedTimer->start(FEED_MS);
}

/// On the device's thread. The sound system runs the thread's events while a sink stops, so the feed goes
/// first: fired then, it would fill a sink that is half destroyed.
void RenderedSpeech::CloseDevice() {
    delete std::exchange(m_FeedTimer, nullptr);
    if (m_Sink) {
        m_Sink->stop();
    }
    m_Sink.reset();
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
    // A player who never has anything read aloud keeps the sound device free of a stream of silence.
    if (!m_DeviceThread.isRunning()) {
        m_DeviceThread.start(QThread::TimeCriticalPriority);
        QMetaObject::invokeMethod(&m_Feeder, [this] { OpenDevice(); });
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
