#include "platform/audio/SoundDevice.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

#include "platform/scene/FrameClock.h"
#include "platform/text/Config.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Audio");
/// How often the device is topped up.
constexpr int FEED_MS = 2;
/// A game that closes lets everything fade this long, rather than stop with a click; a device that is
/// replaced by one that holds less, this long before and after.
constexpr float CLOSING_SECONDS = 0.03f;
constexpr float REPLACING_SECONDS = 0.005f;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::atomic<bool> s_IsOpen = false;

struct AudioSettings {
    /// Where set, what the device is handed is written there too, with the music as it is heard in it and
    /// the voice apart, so that a recording of play can be measured.
    QString recordingFolder;
    JSON_FIELDS(recordingFolder)
};

/// A WAV file of floating point samples, whose length is written as it grows.
class WaveWriter {
public:
    explicit WaveWriter(const QString& path) : m_File(path) {
        if (m_File.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_File.write(Header(0));
        } else {
            LOG.Error("The sound cannot be recorded to " + path + ": " + m_File.errorString());
        }
    }

    ~WaveWriter() {
        if (m_File.isOpen() && m_File.seek(0)) {
            m_File.write(Header(static_cast<quint32>(m_File.size() - HEADER_BYTES)));
        }
    }

    void Write(std::span<const float> samples) {
        if (m_File.isOpen()) {
            m_File.write(reinterpret_cast<const char*>(samples.data()),
                         static_cast<qint64>(samples.size_bytes()));
        }
    }

private:
    static constexpr qint64 HEADER_BYTES = 44;

    static QByteArray Header(quint32 bytes) {
        QByteArray header;
        const auto add = [&header](auto value) {
            const auto little = qToLittleEndian(value);
            header.append(reinterpret_cast<const char*>(&little), sizeof(little));
        };
        constexpr quint16 FLOAT_FORMAT = 3;
        constexpr quint16 FRAME_BYTES = Mixer::CHANNELS * sizeof(float);
        header.append("RIFF");
        add(quint32(bytes + HEADER_BYTES - 8));
        header.append("WAVEfmt ");
        add(quint32(16));
        add(FLOAT_FORMAT);
        add(quint16(Mixer::CHANNELS));
        add(quint32(Mixer::SAMPLE_RATE));
        add(quint32(Mixer::SAMPLE_RATE * FRAME_BYTES));
        add(FRAME_BYTES);
        add(quint16(32));
        header.append("data");
        add(bytes);
        return header;
    }

    QFile m_File;
};

}  // namespace

/// What the device is handed, written to files by a thread of its own: the device's thread is served first
/// and must never wait for a disk, or the device runs dry and holds longer ahead from then on.
class SoundDevice::Recording {
public:
    explicit Recording(const QString& folder)
        : m_Writers{WaveWriter(folder + "/mix.wav"), WaveWriter(folder + "/track.wav"),
                    WaveWriter(folder + "/music.wav"), WaveWriter(folder + "/voice.wav")},
          m_Thread([this] { WriteAsHanded(); }) {}

    ~Recording() {
        {
            const std::scoped_lock lock(m_Mutex);
            Hand();
            m_IsEnding = true;
        }
        m_Handed.notify_one();
        m_Thread.join();
    }

    /// On the device's thread: the mix and its parts, which are written soon. Where the writing thread holds
    /// them for a moment, they wait here for the next samples.
    void Write(std::span<const float> mix, std::span<const float> track, std::span<const float> music,
               std::span<const float> voice) {
        const std::array parts{mix, track, music, voice};
        for (size_t part = 0; part < parts.size(); ++part) {
            m_Waiting[part].insert(m_Waiting[part].end(), parts[part].begin(), parts[part].end());
        }
        if (const std::unique_lock lock(m_Mutex, std::try_to_lock); lock.owns_lock()) {
            Hand();
            m_Handed.notify_one();
        }
    }

private:
    static constexpr size_t PARTS = 4;
    using Samples = std::array<std::vector<float>, PARTS>;

    /// With the lock held.
    void Hand() {
        for (size_t part = 0; part < PARTS; ++part) {
            m_ToWrite[part].insert(m_ToWrite[part].end(), m_Waiting[part].begin(), m_Waiting[part].end());
            m_Waiting[part].clear();
        }
    }

    void WriteAsHanded() {
        for (bool isEnding = false; !isEnding;) {
            Samples samples;
            {
                std::unique_lock lock(m_Mutex);
                m_Handed.wait(lock, [this] { return m_IsEnding || !m_ToWrite[0].empty(); });
                std::swap(samples, m_ToWrite);
                isEnding = m_IsEnding;
            }
            for (size_t part = 0; part < PARTS; ++part) {
                m_Writers[part].Write(samples[part]);
            }
        }
    }

    std::array<WaveWriter, PARTS> m_Writers;
    Samples m_Waiting;
    std::mutex m_Mutex;
    std::condition_variable m_Handed;
    Samples m_ToWrite;
    bool m_IsEnding = false;
    std::thread m_Thread;
};

SoundDevice::SoundDevice() {
    // Every effect is mapped before the first plays: a press must never wait for its file.
    for (const QString& file : Content::List("audio/effects", "*.json")) {
        const QString name = QFileInfo(file).completeBaseName();
        m_Sounds[name] = Sound::Open(Content::BuildPath("assets/audio/" + name + ".wav"));
    }
}

SoundDevice::~SoundDevice() {
    s_IsOpen = false;
}

bool SoundDevice::IsOpen() {
    return s_IsOpen;
}

void SoundDevice::Open() {
#ifdef Q_OS_LINUX
    // A busy machine would otherwise keep this thread waiting longer than the device holds: where the system
    // allows it, the thread is served first, and it wakes for no more than a moment at a time. So is the
    // thread that carries the samples on to the sound server, which the sound system starts from here with
    // the same standing when it is first asked for a device: started from any other thread, it waited its
    // turn behind every busy one, and the device ran dry.
    const sched_param realTime{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime);
#endif
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        return;
    }
    if (const QString folder = Config::Get<AudioSettings>("audio").recordingFolder; !folder.isEmpty()) {
        m_Recording = std::make_unique<Recording>(folder);
    }
    if (!StartSink()) {
        return;
    }
    m_Feeder = std::make_unique<QTimer>();
    m_Feeder->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_Feeder.get(), &QTimer::timeout, m_Feeder.get(), [this] { Feed(); });
    m_Feeder->start(FEED_MS);
    Feed();
    s_IsOpen = true;
}

bool SoundDevice::StartSink() {
    QAudioFormat format;
    format.setChannelCount(Mixer::CHANNELS);
    format.setSampleRate(Mixer::SAMPLE_RATE);
    format.setSampleFormat(QAudioFormat::Float);
    m_Sink = std::make_unique<QAudioSink>(format);
    m_Sink->setBufferSize(static_cast<qsizetype>(m_Held.Seconds() * Mixer::SAMPLE_RATE) *
                          format.bytesPerFrame());
    m_Output = m_Sink->start();
    if (!m_Output) {
        m_Sink.reset();
        return false;
    }
    QObject::connect(m_Sink.get(), &QAudioSink::stateChanged, m_Sink.get(), [this](QAudio::State state) {
        if (state != QAudio::IdleState || m_SilenceBeforeHoldingLess || m_DryStep) {
            return;
        }
        // Nothing more is mixed until the device is fed again, so that nothing handed to one that is about to
        // be replaced is lost: a press that begins now is heard whole.
        m_DryStep = m_Held.Step();
        // Not while the sink tells of its state, since it is replaced.
        QMetaObject::invokeMethod(
            this, [this, step = m_Held.Step()] { HoldLonger(step); }, Qt::QueuedConnection);
        if (LOG.IsVerbose()) {
            QMetaObject::invokeMethod(qApp, [held = m_Held.Seconds()] {
                LOG.Info(QString("the sound device ran dry at %1 while it held %2 ms ahead")
                             .arg(FrameClock::UnscaledNow(), 0, 'f', 3)
                             .arg(std::lround(1000 * held)));
            });
        }
    });
    return true;
}

/// The device has run dry, and so is silent for now: a new one that holds more ahead takes its place.
void SoundDevice::HoldLonger(size_t ranDryAt) {
    m_DryStep.reset();
    if (!m_Sink || !m_Held.RanDry(ranDryAt, SteadySeconds())) {
        return;
    }
    m_Sink->disconnect();
    m_Sink->stop();
    if (!StartSink()) {
        m_Feeder.reset();
        s_IsOpen = false;
        return;
    }
    Feed();
}

/// The mix fades out over a few milliseconds and the device plays it to its end; only then does the new
/// device take its place, and the mix fades in there from where it faded out, so that nothing is lost and
/// nothing clicks.
void SoundDevice::BeginHoldingLess() {
    m_Mixer.FadeOutEverything(REPLACING_SECONDS);
    m_SilenceBeforeHoldingLess = m_Sink->bufferSize();
    if (LOG.IsVerbose()) {
        QMetaObject::invokeMethod(qApp, [held = m_Held.Seconds()] {
            LOG.Info(QString("the sound device holds %1 ms ahead again at %2")
                         .arg(std::lround(1000 * held))
                         .arg(FrameClock::UnscaledNow(), 0, 'f', 3));
        });
    }
}

/// Whether the device that is replaced still takes silence: once it holds nothing else, it gives way.
bool SoundDevice::FeedSilenceBeforeHoldingLess() {
    qsizetype& left = *m_SilenceBeforeHoldingLess;
    if (left > 0) {
        const QByteArray silence(std::min(left, m_Sink->bytesFree()), '\0');
        left -= m_Output->write(silence);
        return true;
    }
    m_SilenceBeforeHoldingLess.reset();
    m_Sink->disconnect();
    m_Sink->stop();
    if (!StartSink()) {
        m_Feeder.reset();
        s_IsOpen = false;
        return true;
    }
    m_Mixer.FadeInEverything(REPLACING_SECONDS);
    return false;
}

void SoundDevice::Close() {
    s_IsOpen = false;
    m_SilenceBeforeHoldingLess.reset();
    m_DryStep.reset();
    if (!m_Sink) {
        return;
    }
    m_Mixer.FadeOutEverything(CLOSING_SECONDS);
    const auto heard = std::chrono::duration<float>(CLOSING_SECONDS + m_Held.Seconds() * 2);
    for (const auto end = std::chrono::steady_clock::now() + heard; std::chrono::steady_clock::now() < end;) {
        Feed();
        std::this_thread::sleep_for(std::chrono::milliseconds(FEED_MS));
    }
    // The sink still delivers events while it closes: nothing may feed it then.
    m_Feeder.reset();
    m_Sink->stop();
    m_Sink.reset();
    m_Recording.reset();
}

void SoundDevice::Feed() {
    if (!m_Sink || m_DryStep) {
        return;
    }
    if (m_SilenceBeforeHoldingLess && m_Mixer.IsFadedOut()) {
        if (FeedSilenceBeforeHoldingLess() || !m_Sink) {
            return;
        }
    } else if (!m_SilenceBeforeHoldingLess && s_IsOpen && m_Held.Shortens(SteadySeconds())) {
        BeginHoldingLess();
    }
    std::vector<float> samples(static_cast<size_t>(m_Sink->bytesFree()) / sizeof(float) / Mixer::CHANNELS *
                               Mixer::CHANNELS);
    if (samples.empty()) {
        return;
    }
    if (m_Recording) {
        std::vector<float> track(samples.size());
        std::vector<float> music(samples.size());
        std::vector<float> voice(samples.size());
        m_Mixer.Mix(samples, {.m_Track = track, .m_Music = music, .m_Voice = voice});
        m_Recording->Write(samples, track, music, voice);
    } else {
        m_Mixer.Mix(samples);
    }
    m_Output->write(reinterpret_cast<const char*>(samples.data()),
                    static_cast<qint64>(samples.size() * sizeof(float)));
}

const Sound& SoundDevice::Find(const Voice& voice) {
    auto sound = m_Sounds.find(voice.m_Name);
    if (sound == m_Sounds.end()) {
        // A track is mapped when it is first asked for, which is at once: its pages are read ahead of the
        // mix.
        sound = m_Sounds
                    .emplace(voice.m_Name,
                             Sound::Open(Content::BuildPath("assets/audio/" + voice.m_Name + ".wav")))
                    .first;
        if (sound->second.IsEmpty()) {
            LOG.Error("The sound " + voice.m_Name + " has not been rendered");
        }
    }
    return sound->second;
}

bool SoundDevice::IsLoaded(const QString& name) const {
    const auto sound = m_Sounds.find(name);
    return sound != m_Sounds.end() && !sound->second.IsEmpty();
}

void SoundDevice::Play(const std::vector<Voice>& voices, std::shared_ptr<SpeechStream> speech) {
    if (!IsOpen()) {
        return;
    }
    std::vector<Mixer::Wanted> wanted;
    wanted.reserve(voices.size());
    for (const Voice& voice : voices) {
        wanted.push_back({.m_Id = voice.m_Id,
                          .m_Sound = Find(voice),
                          .m_Level = voice.m_Volume,
                          .m_IsMusic = voice.m_Category == Audio::Category::Music,
                          .m_Loops = voice.m_Loops,
                          .m_FadeInSeconds = voice.m_FadeInSeconds,
                          .m_IsStopping = voice.m_IsStopping,
                          .m_FadeOutSeconds = voice.m_FadeOutSeconds});
    }
    m_Mixer.SetSpeech(std::move(speech));
    m_Mixer.Update(wanted);
}
