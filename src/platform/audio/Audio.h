#pragma once

#include <QString>
#include <vector>

#include "platform/scene/Event.h"

struct Voice;

/// Sounds and music by name. An unknown name is an error in the log; a missing sound device is none.
class Audio {
public:
    enum class Category { SFX, Music };

    /// A chime (of the group "cue") that would sound together with another waits for it to end, or gives way.
    /// Effects that start in the same instant are lowered together to peak no higher than one.
    static void Play(const QString& name, float volume = 1, float delay = 0);
    /// Every stop fades, at least for a twentieth of a second.
    static void Stop(const QString& name, float fadeSeconds = 0);
    /// False from the moment it is told to stop, though it may still be fading.
    static bool IsPlaying(const QString& name);

    /// Fades over to a looping track; the one that is playing already goes on.
    static void PlayMusic(const QString& name);
    static void StopMusic(float fadeSeconds = 0);
    /// The track that plays and is not being stopped; empty when there is none.
    static QString PlayingMusic();

    static float CategoryVolume(Category category);
    static void SetCategoryVolume(Category category, float volume);
    static bool IsMuted();
    static void SetMuted(bool muted);
    static bool IsMusicEnabled();
    static void SetMusicEnabled(bool enabled);

    /// Lets the music give way to a voice that the game does not mix itself from the moment it is asked to
    /// speak, so that words stay clear, and holds it there for a moment after each sentence. Called once a
    /// frame with the time since the last.
    static void FollowSpeech(bool isSpeaking, float seconds);

    /// Ends every sound and track at once.
    static void StopEverything();

    /// What sounds now or is about to, and how loud each should be, for Speakers.
    static const std::vector<Voice>& Voices();
    static float Loudness(const Voice& voice);
    /// The loudness without its fades, which a mixer runs on its own samples so that they are smooth and
    /// begin in silence whenever the sound reaches it.
    static float Level(const Voice& voice);
    /// For Speakers, once a frame: the voices that have begun, with those that began and ended since the last
    /// call, so that none goes unheard however long a frame takes.
    static std::vector<Voice> HandOver();

    /// Hears the name of every sound and track that starts.
    static inline Event<const QString&> OnPlayed;
};
