#include "platform/audio/SoundDevice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/text/Content.h"

SoundDevice::SoundDevice() = default;
SoundDevice::~SoundDevice() = default;

void SoundDevice::Play(const std::vector<Voice>& voices, double now) {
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
        // One that ran its course rings out by itself.
        if (now < player.m_NaturalEnd) {
            player.m_Effect->stop();
        }
        player.m_VoiceId = 0;
    }
    std::erase_if(m_Players, [](const Player& player) { return player.m_IsMusic && player.m_VoiceId == 0; });
}

void SoundDevice::Start(const Voice& voice) {
    auto player = std::ranges::find_if(m_Players, [&](const Player& candidate) {
        return candidate.m_Name == voice.m_Name && candidate.m_VoiceId == 0 &&
               !candidate.m_Effect->isPlaying();
    });
    if (player == m_Players.end()) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(Content::BuildPath("assets/audio/" + voice.m_Name + ".wav")));
        m_Players.push_back({voice.m_Name, std::move(effect)});
        player = std::prev(m_Players.end());
    }
    player->m_VoiceId = voice.m_Id;
    player->m_IsMusic = voice.m_Category == Audio::Category::Music;
    player->m_NaturalEnd = voice.m_End;
    player->m_Effect->setLoopCount(voice.m_Loops ? QSoundEffect::Infinite : 1);
    player->m_Effect->setVolume(voice.m_Volume);
    player->m_Effect->play();
}
