#include "platform/audio/Speakers.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/audio/Voice.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Content.h"

Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::Connect() {
    s_IsConnected = !QMediaDevices::defaultAudioOutput().isNull();
}

void Speakers::OnLateFrame() {
    if (!s_IsConnected || m_IsPaused) {
        return;
    }
    ReleaseEndedVoices();
    for (const Voice& voice : Audio::Voices()) {
        if (voice.m_Start > FrameClock::UnscaledNow()) {
            continue;
        }
        const auto playing = std::ranges::find(m_Players, voice.m_Id, &Player::m_VoiceId);
        Player& player = playing != m_Players.end() ? *playing : Start(voice);
        player.m_Effect->setVolume(Audio::Loudness(voice));
    }
}

void Speakers::OnPause(bool paused) {
    m_IsPaused = paused;
    if (paused) {
        for (const Player& player : m_Players) {
            player.m_Effect->setVolume(0);
        }
    }
}

void Speakers::OnDestroy() {
    Audio::StopEverything();
}

void Speakers::ReleaseEndedVoices() {
    const std::vector<Voice>& voices = Audio::Voices();
    for (Player& player : m_Players) {
        if (player.m_VoiceId == 0 ||
            std::ranges::find(voices, player.m_VoiceId, &Voice::m_Id) != voices.end()) {
            continue;
        }
        // One that ran its course rings out by itself.
        if (FrameClock::UnscaledNow() < player.m_NaturalEnd) {
            player.m_Effect->stop();
        }
        player.m_VoiceId = 0;
    }
    std::erase_if(m_Players, [](const Player& player) { return player.m_IsMusic && player.m_VoiceId == 0; });
}

Speakers::Player& Speakers::Start(const Voice& voice) {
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
    player->m_Effect->setVolume(Audio::Loudness(voice));
    player->m_Effect->play();
    return *player;
}
