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
/// How much of the mix the device holds ahead, which is the most that a press waits to be heard, and how
/// often it is topped up. A thread held up for longer than that lets the device run dry, which the log then
/// says: the device then holds the next of these, so that a machine whose sound system cannot keep up with
/// the shortest runs dry a few times and then no more.
constexpr std::array AHEAD_SECONDS{0.015f, 0.025f, 0.04f};
constexpr int FEED_MS = 2;
/// A game that closes lets everything fade this long, rather than stop with a click.
constexpr float CLOSING_SECONDS = 0.03f;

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

class SoundDevice::Recording {
public:
    explicit Recording(const QString& folder)
        : m_Mix(folder + "/mix.wav"),
          m_Track(folder + "/track.wav"),
          m_Music(folder + "/music.wav"),
          m_Voice(folder + "/voice.wav") {}

    WaveWriter m_Mix;
    WaveWriter m_Track;
    WaveWriter m_Music;
    WaveWriter m_Voice;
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
    m_Sink->setBufferSize(static_cast<qsizetype>(AHEAD_SECONDS.at(m_Ahead) * Mixer::SAMPLE_RATE) *
                          format.bytesPerFrame());
    m_Output = m_Sink->start();
    if (!m_Output) {
        m_Sink.reset();
        return false;
    }
    QObject::connect(m_Sink.get(), &QAudioSink::stateChanged, m_Sink.get(), [this](QAudio::State state) {
        if (state != QAudio::IdleState) {
            return;
        }
        // Not while the sink tells of its state, since it is replaced; and once for each sink.
        QMetaObject::invokeMethod(
            this, [this, ahead = m_Ahead] { HoldLonger(ahead); }, Qt::QueuedConnection);
        if (LOG.IsVerbose()) {
            QMetaObject::invokeMethod(qApp, [ahead = m_Ahead] {
                LOG.Info(QString("the sound device ran dry at %1 while it held %2 ms ahead")
                             .arg(FrameClock::UnscaledNow(), 0, 'f', 3)
                             .arg(std::lround(1000 * AHEAD_SECONDS.at(ahead))));
            });
        }
    });
    return true;
}

/// The device has run dry, and so is silent for now: a new one that holds more ahead takes its place.
void SoundDevice::HoldLonger(size_t ranDryAt) {
    if (!m_Sink || ranDryAt != m_Ahead || m_Ahead + 1 >= AHEAD_SECONDS.size()) {
        return;
    }
    ++m_Ahead;
    m_Sink->disconnect();
    m_Sink->stop();
    if (!StartSink()) {
        m_Feeder.reset();
        s_IsOpen = false;
        return;
    }
    Feed();
}

void SoundDevice::Close() {
    s_IsOpen = false;
    if (!m_Sink) {
        return;
    }
    m_Mixer.FadeOutEverything(CLOSING_SECONDS);
    const auto heard = std::chrono::duration<float>(CLOSING_SECONDS + AHEAD_SECONDS.at(m_Ahead) * 2);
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
    if (!m_Sink) {
        return;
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
        m_Recording->m_Mix.Write(samples);
        m_Recording->m_Track.Write(track);
        m_Recording->m_Music.Write(music);
        m_Recording->m_Voice.Write(voice);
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
