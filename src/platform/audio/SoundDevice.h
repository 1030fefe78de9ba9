#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/Voice.h"

class QSoundEffect;

/// Plays the rendered sounds through Qt Multimedia. It lives on a thread of its own, because Qt feeds the
/// device from its event loop and a long frame would otherwise leave a gap in the music.
class SoundDevice : public QObject {
public:
    SoundDevice();
    ~SoundDevice() override;

    /// Makes exactly these voices sound, each at its `m_Volume`. `now` is in the voices' time.
    void Play(const std::vector<Voice>& voices, double now);
    /// Whether an effect of that name waits, loaded, for its next playing.
    bool IsLoaded(const QString& name) const;

private:
    /// One playing, until it has rung out.
    struct Player {
        std::unique_ptr<QSoundEffect> m_Effect;
        /// 0 while it plays for no voice.
        quint64 m_VoiceId = 0;
        bool m_IsMusic = false;
        /// When the voice ends unless it is stopped, or when it was stopped.
        double m_NaturalEnd = 0;
    };

    void LoadEveryEffect();
    void ReleaseEnded(const std::vector<Voice>& voices, double now);
    static std::unique_ptr<QSoundEffect> Load(const QString& name);
    void Start(const Voice& voice);

    std::vector<Player> m_Players;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_Spares;
};
