#include "platform/audio/Audio.h"

#include <limits>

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
/// The share of its loudness that music keeps under speech, and how long it takes to get there and back.
constexpr float MUSIC_UNDER_SPEECH = 0.3f;
constexpr float SPEECH_DUCKING_SECONDS = 0.25f;

std::vector<Voice> s_Voices;
std::array<float, 2> s_CategoryVolumes = {1, 1};
bool s_IsMuted = false;
bool s_IsMusicEnabled = true;
float s_MusicUnderSpeech = 1;

std::vector<Voice>& LiveVoices() {
    std::erase_if(s_Voices, [](const Voice& voice) { return voice.m_End <= FrameClock::UnscaledNow(); });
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

std::optional<double> EffectLength(const QString& name) {
    static QHash<QString, double> lengths;
    if (!lengths.contains(name)) {
        const QString file = "audio/effects/" + name + ".json";
        const Json recipe = Content::Exists(file) ? Content::ReadJson(file) : Json();
        if (!recipe.is_object()) {
            return std::nullopt;
        }
        lengths[name] = RecipeLength(recipe);
    }
    return lengths[name];
}

void Add(Voice voice) {
    static quint64 lastId = 0;
    voice.m_Id = ++lastId;
    LiveVoices().push_back(std::move(voice));
}

void FadeOut(Voice& voice, float seconds) {
    const double now = FrameClock::UnscaledNow();
    const double end = voice.m_Start > now ? now : now + seconds;
    if (end < voice.m_End) {
        voice.m_End = end;
        voice.m_FadeOutSeconds = seconds;
    }
    voice.m_IsStopping = true;
}

}  // namespace

float Voice::Fade(double now) const {
    const float in = m_FadeInSeconds > 0 ? Clamp01(float(now - m_Start) / m_FadeInSeconds) : 1;
    const float out = m_FadeOutSeconds > 0 ? Clamp01(float(m_End - now) / m_FadeOutSeconds) : 1;
    return in * out;
}

void Audio::Play(const QString& name, float volume, float delay) {
    const std::optional<double> length = EffectLength(name);
    if (!length) {
        LOG.Error("There is no sound named " + name);
        return;
    }
    const double start = FrameClock::UnscaledNow() + delay;
    const bool loops = *length == FOREVER;
    const bool isDoubled = std::ranges::any_of(LiveVoices(), [&](const Voice& voice) {
        return voice.m_Name == name && !voice.m_IsStopping &&
               (loops || std::abs(voice.m_Start - start) < RETRIGGER_SECONDS);
    });
    if (!isDoubled) {
        Add({.m_Name = name,
             .m_Volume = volume,
             .m_Loops = loops,
             .m_Start = start,
             .m_End = start + *length});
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
}

const std::vector<Voice>& Audio::Voices() {
    return LiveVoices();
}

float Audio::Loudness(const Voice& voice) {
    if (s_IsMuted || (voice.m_Category == Category::Music && !s_IsMusicEnabled)) {
        return 0;
    }
    const float ducking = voice.m_Category == Category::Music ? s_MusicUnderSpeech : 1;
    return Clamp01(voice.m_Volume) * CategoryVolume(voice.m_Category) * ducking *
           voice.Fade(FrameClock::UnscaledNow());
}

void Audio::FollowSpeech(bool isSpeaking, float seconds) {
    const float step = (1 - MUSIC_UNDER_SPEECH) * seconds / SPEECH_DUCKING_SECONDS;
    s_MusicUnderSpeech = isSpeaking ? std::max(MUSIC_UNDER_SPEECH, s_MusicUnderSpeech - step)
                                    : std::min(1.0f, s_MusicUnderSpeech + step);
}
