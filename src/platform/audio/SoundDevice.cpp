#include "platform/audio/SoundDevice.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/text/Content.h"

namespace {

/// How long an effect may ring on after its voice has ended: its reverb and the silence after it.
constexpr double RING_SECONDS = 1.5;

}  // namespace

SoundDevice::SoundDevice() = default;
SoundDevice::~SoundDevice() = default;

void SoundDevice::Play(const std::vector<Voice>& voices, double now) {
    if (m_Spares.empty()) {
        LoadEveryEffect();
    }
    ReleaseEnded(voices, now);
    for (const Voice& voice : voices) {
        if (const auto player = std::ranges::find(m_Players, voice.m_Id, &Player::m_VoiceId);
            player != m_Players.end()) {
            player->m_Effect->setVolume(voice.m_Volume);
        } else if (!QMediaDevices::defaultAudioOutput().isNull()) {
            Start(voice);
        }
    }
}

void SoundDevice::ReleaseEnded(const std::vector<Voice>& voices, double now) {
    for (Player& player : m_Players) {
        if (player.m_VoiceId == 0 ||
            std::ranges::find(voices, player.m_VoiceId, &Voice::m_Id) != voices.end()) {
            continue;
        }
        // One that ran its course rings out by itself; one that was stopped has faded by now.
        if (now < player.m_NaturalEnd) {
            player.m_Effect->stop();
            player.m_NaturalEnd = now;
        }
        player.m_VoiceId = 0;
    }
    std::erase_if(m_Players, [now](const Player& player) {
        return player.m_VoiceId == 0 && (player.m_IsMusic || (now > player.m_NaturalEnd + RING_SECONDS &&
                                                              !player.m_Effect->isPlaying()));
    });
}

/// An effect that is told to play while it is still loading loses its beginning, and a short one is then
/// heard faintly or not at all. So every effect is loaded before anything plays; music can wait for its
/// samples.
void SoundDevice::LoadEveryEffect() {
    for (const QString& file : Content::List("audio/effects", "*.json")) {
        const QString name = QFileInfo(file).completeBaseName();
        m_Spares[name] = Load(name);
    }
}

bool SoundDevice::IsLoaded(const QString& name) const {
    const auto spare = m_Spares.find(name);
    return spare != m_Spares.end() && spare->second->status() == QSoundEffect::Ready;
}

std::unique_ptr<QSoundEffect> SoundDevice::Load(const QString& name) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(Content::BuildPath("assets/audio/" + name + ".wav")));
    return effect;
}

/// Each playing has an effect of its own: one that has played once may stay silent when it is told to play
/// again. So that a press is still answered at once, a loaded effect waits for the next playing of its name;
/// a track can wait for its samples.
void SoundDevice::Start(const Voice& voice) {
    const bool isMusic = voice.m_Category == Audio::Category::Music;
    std::unique_ptr<QSoundEffect> effect;
    if (isMusic) {
        effect = Load(voice.m_Name);
    } else {
        std::unique_ptr<QSoundEffect>& spare = m_Spares[voice.m_Name];
        effect = spare ? std::move(spare) : Load(voice.m_Name);
        spare = Load(voice.m_Name);
    }
    effect->setLoopCount(voice.m_Loops ? QSoundEffect::Infinite : 1);
    effect->setVolume(voice.m_Volume);
    effect->play();
    m_Players.push_back({.m_Effect = std::move(effect),
                         .m_VoiceId = voice.m_Id,
                         .m_IsMusic = isMusic,
                         .m_NaturalEnd = voice.m_End});
}
