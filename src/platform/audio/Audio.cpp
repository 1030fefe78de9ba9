#include "platform/audio/Audio.h"

#include <limits>
#include <numbers>

#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Audio");
constexpr double FOREVER = std::numeric_limits<double>::infinity();
constexpr float MUSIC_CROSSFADE_SECONDS = 1.5f;
/// A whole colony may finish something in one frame; played together that would only be louder.
constexpr double RETRIGGER_SECONDS = 0.04;
/// Effects that start in the same instant share the room of one: together they peak no higher than this
/// share of full scale, which leaves room for the voice.
constexpr float SHARED_PEAK = 0.5f;
/// Even a stop that is meant to be sudden fades this long, so that it does not click.
constexpr float SHORTEST_FADE_SECONDS = 0.05f;
/// A chime that starts while another still sounds waits for it, unless it would wait longer than this.
constexpr const char* CUE_GROUP = "cue";
constexpr double LONGEST_CUE_WAIT_SECONDS = 2;
/// A voice that the game does not mix itself lowers the music as the mixer's own does, from the call to
/// speak: quickly enough to be down before the voice is heard, and held between the sentences of a player
/// who goes on navigating.
constexpr float MUSIC_UNDER_SPEECH = Mixer::MUSIC_UNDER_SPEECH;
constexpr float DUCKING_SECONDS = 0.08f;
constexpr float DUCK_HELD_SECONDS = Mixer::DUCK_HELD_SECONDS;
constexpr float DUCK_RELEASE_SECONDS = Mixer::DUCK_RELEASE_SECONDS;

std::vector<Voice> s_Voices;
std::array<float, 2> s_CategoryVolumes = {1, 1};
bool s_IsMuted = false;
bool s_IsMusicEnabled = true;
float s_MusicUnderSpeech = 1;
float s_SecondsSinceSpeech = std::numeric_limits<float>::infinity();

struct Effect {
    double length = 0;
    QString group;
    float peak = 1;
};

/// Effects that ended between two hand-overs, before any sound device had them: a press is shorter than a
/// slow frame. Without a device they are soon forgotten.
std::vector<Voice> s_Unheard;
constexpr double UNHEARD_KEPT_SECONDS = 1;

std::vector<Voice>& LiveVoices() {
    const double now = FrameClock::UnscaledNow();
    for (const Voice& voice : s_Voices) {
        if (voice.m_End <= now && !voice.m_IsHandedOver && !voice.m_IsStopping) {
            s_Unheard.push_back(voice);
        }
    }
    std::erase_if(s_Voices, [now](const Voice& voice) { return voice.m_End <= now; });
    std::erase_if(s_Unheard, [now](const Voice& voice) { return voice.m_End < now - UNHEARD_KEPT_SECONDS; });
    return s_Voices;
}

/// Where the last layer of a recipe ends, without the ring of its reverb.
double RecipeLength(const Json& recipe) {
    if (recipe.contains("loop")) {
        return FOREVER;
    }
    double length = 0;
    for (const Json& layer : recipe.value("layers", Json::array())) {
        const size_t count = layer.contains("notes") ? layer["notes"].size() : layer.value("repeat", 1u);
        const double lastStart = layer.value("start", 0.0) + layer.value("step", 0.0) * double(count - 1);
        length = std::max(length, lastStart + layer.value("length", 0.0));
    }
    return length;
}

std::optional<Effect> FindEffect(const QString& name) {
    static QHash<QString, Effect> effects;
    if (!effects.contains(name)) {
        const QString file = "audio/effects/" + name + ".json";
        const Json recipe = Content::Exists(file) ? Content::ReadJson(file) : Json();
        if (!recipe.is_object()) {
            return std::nullopt;
        }
        effects[name] = {RecipeLength(recipe), QString::fromStdString(recipe.value("group", "")),
                         recipe.value("peak", 1.0f)};
    }
    return effects[name];
}

/// Lowers the effects that start together with one that starts at `start`, it among them, so that they peak
/// together no higher than one may.
void ShareTheInstant(double start) {
    float peaks = 0;
    const auto isTogether = [start](const Voice& voice) {
        return voice.m_Category == Audio::Category::SFX && voice.m_Moment == FrameClock::Moment() &&
               std::abs(voice.m_Start - start) < RETRIGGER_SECONDS;
    };
    for (const Voice& voice : s_Voices) {
        peaks += isTogether(voice) ? voice.m_Peak * voice.m_Volume : 0;
    }
    for (Voice& voice : s_Voices) {
        if (isTogether(voice)) {
            voice.m_Share = std::min(1.0f, SHARED_PEAK / peaks);
        }
    }
}

/// When a chime may start that is asked for at `start`: after the chimes that sound then have ended. None
/// when it would have to wait too long, and gives way.
std::optional<double> CueStart(double start) {
    double free = start;
    for (const Voice& voice : s_Voices) {
        if (voice.m_Group == CUE_GROUP && !voice.m_IsStopping && voice.m_Start <= free + RETRIGGER_SECONDS &&
            voice.m_End > free) {
            free = voice.m_End;
        }
    }
    if (free - start > LONGEST_CUE_WAIT_SECONDS) {
        return std::nullopt;
    }
    return free;
}

/// With the tag in the log's verbose tags, each sound is written down with the moment it starts, so that a
/// recording of play can be taken apart.
void Add(Voice voice) {
    static quint64 lastId = 0;
    voice.m_Id = ++lastId;
    if (LOG.IsVerbose()) {
        LOG.Info(QString("%1 starts at %2").arg(voice.m_Name).arg(voice.m_Start, 0, 'f', 3));
    }
    LiveVoices().push_back(std::move(voice));
}

void FadeOut(Voice& voice, float seconds) {
    seconds = std::max(seconds, SHORTEST_FADE_SECONDS);
    const double now = FrameClock::UnscaledNow();
    const double end = voice.m_Start > now ? now : now + seconds;
    if (end < voice.m_End) {
        voice.m_End = end;
        voice.m_FadeOutSeconds = seconds;
    }
    voice.m_IsStopping = true;
}

}  // namespace

/// Along a quarter of a sine, so that the power of two tracks that fade over into each other stays the same.
float Voice::Fade(double now) const {
    const float in = m_FadeInSeconds > 0 ? Clamp01(float(now - m_Start) / m_FadeInSeconds) : 1;
    const float out = m_FadeOutSeconds > 0 ? Clamp01(float(m_End - now) / m_FadeOutSeconds) : 1;
    constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
    return std::sin(in * QUARTER_TURN) * std::sin(out * QUARTER_TURN);
}

void Audio::Play(const QString& name, float volume, float delay) {
    const std::optional<Effect> effect = FindEffect(name);
    if (!effect) {
        LOG.Error("There is no sound named " + name);
        return;
    }
    const double asked = FrameClock::UnscaledNow() + delay;
    const bool loops = effect->length == FOREVER;
    const bool isDoubled = std::ranges::any_of(LiveVoices(), [&](const Voice& voice) {
        return voice.m_Name == name && !voice.m_IsStopping &&
               (loops || (voice.m_Moment == FrameClock::Moment() &&
                          std::abs(voice.m_Start - asked) < RETRIGGER_SECONDS));
    });
    const std::optional<double> start = effect->group == CUE_GROUP ? CueStart(asked) : asked;
    if (!isDoubled && start) {
        Add({.m_Name = name,
             .m_Group = effect->group,
             .m_Volume = volume,
             .m_Peak = effect->peak,
             .m_Loops = loops,
             .m_Start = *start,
             .m_Moment = FrameClock::Moment(),
             .m_End = *start + effect->length});
        ShareTheInstant(*start);
    }
    OnPlayed.Raise(name);
}

void Audio::Stop(const QString& name, float fadeSeconds) {
    for (Voice& voice : LiveVoices()) {
        if (voice.m_Name == name) {
            FadeOut(voice, fadeSeconds);
        }
    }
}

bool Audio::IsPlaying(const QString& name) {
    return std::ranges::any_of(
        LiveVoices(), [&](const Voice& voice) { return voice.m_Name == name && !voice.m_IsStopping; });
}

void Audio::PlayMusic(const QString& name) {
    if (!Content::Exists("audio/music/" + name + ".json")) {
        LOG.Error("There is no music track named " + name);
        return;
    }
    if (IsPlaying(name)) {
        return;
    }
    StopMusic(MUSIC_CROSSFADE_SECONDS);
    Add({.m_Name = name,
         .m_Category = Category::Music,
         .m_Loops = true,
         .m_Start = FrameClock::UnscaledNow(),
         .m_End = FOREVER,
         .m_FadeInSeconds = MUSIC_CROSSFADE_SECONDS});
    OnPlayed.Raise(name);
}

void Audio::StopMusic(float fadeSeconds) {
    for (Voice& voice : LiveVoices()) {
        if (voice.m_Category == Category::Music) {
            FadeOut(voice, fadeSeconds);
        }
    }
}

QString Audio::PlayingMusic() {
    const auto& voices = LiveVoices();
    const auto music = std::ranges::find_if(voices, [](const Voice& voice) {
        return voice.m_Category == Category::Music && !voice.m_IsStopping;
    });
    return music == voices.end() ? QString() : music->m_Name;
}

float Audio::CategoryVolume(Category category) {
    return s_CategoryVolumes[size_t(category)];
}

void Audio::SetCategoryVolume(Category category, float volume) {
    s_CategoryVolumes[size_t(category)] = Clamp01(volume);
}

bool Audio::IsMuted() {
    return s_IsMuted;
}

bool Audio::IsMusicEnabled() {
    return s_IsMusicEnabled;
}

void Audio::SetMuted(bool muted) {
    s_IsMuted = muted;
}

void Audio::SetMusicEnabled(bool enabled) {
    s_IsMusicEnabled = enabled;
}

void Audio::StopEverything() {
    s_Voices.clear();
    s_Unheard.clear();
}

const std::vector<Voice>& Audio::Voices() {
    return LiveVoices();
}

std::vector<Voice> Audio::HandOver() {
    const double now = FrameClock::UnscaledNow();
    LiveVoices();
    std::vector<Voice> started = std::exchange(s_Unheard, {});
    for (Voice& voice : s_Voices) {
        if (voice.m_Start <= now) {
            voice.m_IsHandedOver = true;
            started.push_back(voice);
        }
    }
    return started;
}

float Audio::Loudness(const Voice& voice) {
    return Level(voice) * voice.Fade(FrameClock::UnscaledNow());
}

float Audio::Level(const Voice& voice) {
    if (s_IsMuted || (voice.m_Category == Category::Music && !s_IsMusicEnabled)) {
        return 0;
    }
    const float ducking = voice.m_Category == Category::Music ? s_MusicUnderSpeech : 1;
    return Clamp01(voice.m_Volume) * voice.m_Share * CategoryVolume(voice.m_Category) * ducking;
}

void Audio::FollowSpeech(bool isSpeaking, float seconds) {
    if (isSpeaking && s_SecondsSinceSpeech > 0 && LOG.IsVerbose()) {
        LOG.Info(QString("speech starts at %1").arg(FrameClock::UnscaledNow(), 0, 'f', 3));
    }
    s_SecondsSinceSpeech = isSpeaking ? 0 : s_SecondsSinceSpeech + seconds;
    const float range = 1 - MUSIC_UNDER_SPEECH;
    s_MusicUnderSpeech =
        s_SecondsSinceSpeech < DUCK_HELD_SECONDS
            ? std::max(MUSIC_UNDER_SPEECH, s_MusicUnderSpeech - range * seconds / DUCKING_SECONDS)
            : std::min(1.0f, s_MusicUnderSpeech + range * seconds / DUCK_RELEASE_SECONDS);
}
