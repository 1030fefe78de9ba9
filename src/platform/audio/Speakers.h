#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class QSoundEffect;
struct Voice;

/// Makes the voices of Audio heard on the sound device, catching up with them once a frame.
class Speakers : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Speakers();
    ~Speakers() override;

    /// Called by the game's window. Tests and played scripts never do, and so stay silent.
    static void Connect();

protected:
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    /// A loaded sound. Effects keep theirs between playings, so that a press is answered at once.
    struct Player {
        QString m_Name;
        std::unique_ptr<QSoundEffect> m_Effect;
        /// 0 while it plays for no voice.
        quint64 m_VoiceId = 0;
        bool m_IsMusic = false;
        /// When the voice ends unless it is stopped.
        double m_NaturalEnd = 0;
    };

    void ReleaseEndedVoices();
    Player& Start(const Voice& voice);

    static inline bool s_IsConnected = false;
    std::vector<Player> m_Players;
    bool m_IsPaused = false;
};
