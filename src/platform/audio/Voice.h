#pragma once

#include <QString>

#include "platform/audio/Audio.h"

/// One playing of a sound or track, in unscaled game time. It knows nothing of a sound device, so the game
/// behaves the same with and without one.
struct Voice {
    /// Between 0 and 1: how far the voice has faded in or out.
    float Fade(double now) const;

    /// Tells this playing from every other.
    quint64 m_Id = 0;
    QString m_Name;
    /// An effect's group in the sound guide; empty for music.
    QString m_Group;
    Audio::Category m_Category = Audio::Category::SFX;
    float m_Volume = 1;
    /// The loudest sample of the sound, and how far it is lowered for others that start with it.
    float m_Peak = 1;
    float m_Share = 1;
    bool m_Loops = false;
    double m_Start = 0;
    /// The moment it was asked for in (FrameClock::Moment): in another, it never starts with another.
    qint64 m_Moment = 0;
    /// Infinite for a loop that nobody has stopped.
    double m_End = 0;
    float m_FadeInSeconds = 0;
    float m_FadeOutSeconds = 0;
    bool m_IsStopping = false;
    /// Whether a sound device has been given it.
    bool m_IsHandedOver = false;
};
