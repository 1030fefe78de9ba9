/*
 * Turns text into sound through a web request: SpeakText sends it, OnAnswer decodes the audio that
 * comes back, and Play hands the samples to an audio sink. Each new text first stops the one
 * before, so there is at most one request and one current sound, beside one that is fading out.
 * Whether it is speaking follows from a waiting flag and a computed end time, not from the sink.
 */
#include "accessibility/speech/Google_TTS.h"

#include <QAudioSink>
#include <QMediaDevices>

#include "accessibility/speech/WAV.h"
#include "platform/audio/SpeechStream.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Config.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Google TTS");
constexpr int FORBIDDEN = 403;
constexpr qsizetype LONGEST_LOGGED_ANSWER = 300;
/// Where the system's voice peaks too.
constexpr float VOICE_PEAK = 0.5f;

struct SpeechSettings {
    QString cloudAddress;
    QString cloudApiKey;
    JSON_FIELDS(cloudAddress, cloudApiKey)
};

struct GoogleTTSSynthesizeResponse {
    QString audioContent;
    std::optional<Json> error;
    JSON_FIELDS(audioContent, error)
};

SpeechSettings Settings() {
    return Config::Get<SpeechSettings>("speech");
}

QByteArray RequestBody(const QString& text, float rate) {
    // The rate is sent with one decimal, so 1.26 goes out as 1.3. The sample rate is only a
    // request: playback uses the frequency in the header of the sound that arrives.
    const Json body = {{"input", {{"text", text.toStdString()}}},
                       {"voice", {{"languageCode", "en-US"}, {"name", "en-US-Wavenet-D"}, {"ssmlGender", 1}}},
                       {"audioConfig",
                        {{"audioEncoding", 1},
                         {"speakingRate", std::round(rate * 10) / 10},
                         {"pitch", 1.0f},
                         {"volumeGainDb", 0.0f},
                         {"sampleRateHertz", 24000.0f}}}};
    return JsonText(body).toUtf8();
}

/// The key travels in the address, which error texts like to quote.
QString WithoutKey(QString text) {
    const QString key = Settings().cloudApiKey;
    // The encoded spelling is replaced too, because that is the one SpeakText puts in the address.
    // Cutting to length comes last, since a cut through a key would leave a piece that no longer
    // matches.
    return text.replace(key, "(key)")
        .replace(QUrl::toPercentEncoding(key), "(key)")
        .left(LONGEST_LOGGED_ANSWER);
}

}  // namespace

Google_TTS::Google_TTS() = default;
Google_TTS::~Google_TTS() = default;

bool Google_TTS::IsConfigured() {
    const SpeechSettings settings = Settings();
    return !settings.cloudAddress.isEmpty() && !settings.cloudApiKey.isEmpty();
}

void Google_TTS::SpeakText(const QString& textToSay, float speakRate) {
    StopSpeaking();
    const SpeechSettings settings = Settings();
    const HttpRequest request{.method = "POST",
                              .url = QUrl(settings.cloudAddress + "/v1/text:synthesize?key=" +
                                          QUrl::toPercentEncoding(settings.cloudApiKey)),
                              .headers = {{"Content-Type", "application/json"}},
                              .body = RequestBody(textToSay, speakRate)};
    // Set after StopSpeaking, which clears it, and before sending, so the wait for the answer
    // already counts as speaking.
    m_IsWaitingForSynth = true;
    m_CurrentRequest = std::make_unique<QObject>();
    HttpClient::Send(request, m_CurrentRequest.get(),
                     [this](const HttpResponse& response) { OnAnswer(response); });
}

void Google_TTS::StopSpeaking() {
    m_CurrentRequest.reset();
    FadeOut();
    // From here on nothing counts as speaking, although the fade may still be heard for a moment.
    m_IsWaitingForSynth = false;
    m_EndOfSound = 0;
}

bool Google_TTS::IsCurrentlySpeaking() const {
    return m_IsWaitingForSynth || FrameClock::UnscaledNow() < m_EndOfSound;
}

void Google_TTS::OnAnswer(const HttpResponse& response) {
    m_IsWaitingForSynth = false;
    const QString text = QString::fromUtf8(response.body);
    GoogleTTSSynthesizeResponse answer;
    // A body that does not parse is replaced by an empty value, so the branches below still run
    // and log the status.
    FromJson(ParseJson(text).value_or(Json()), answer);
    if (response.status == FORBIDDEN) {
        LOG.Warning(
            "Received response FORBIDDEN from Google. Please check whether your API key restrictions might "
            "be blocking this call.");
    } else if (!response.Ok() || answer.error) {
        // When the service explains its error, the whole body is logged; otherwise the response's
        // own error text is.
        LOG.Error(QString("Error Code: %1 - %2")
                      .arg(response.status)
                      .arg(WithoutKey(answer.error ? text : response.error)));
    } else if (const std::optional<WAV> sound =
                   WAV::Decode(QByteArray::fromBase64(answer.audioContent.toLatin1()))) {
        Play(*sound);
    } else {
        // The request succeeded, but the audio was missing or could not be decoded.
        LOG.Error("Error - no audio received: " + WithoutKey(text));
    }
}

void Google_TTS::Play(WAV sound) {
    sound.Soften(VOICE_PEAK, SpeechStream::EDGE_SECONDS);
    // Set before the device check, so a machine without sound output still counts as speaking for
    // as long as the sound would last: 48000 samples at 24000 a second make 2 seconds.
    m_EndOfSound = FrameClock::UnscaledNow() + static_cast<double>(sound.SampleCount) / sound.Frequency;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        return;
    }
    QAudioFormat format;
    // Only the left channel is played, so a sound of two channels loses its right one.
    format.setChannelCount(1);
    format.setSampleRate(sound.Frequency);
    format.setSampleFormat(QAudioFormat::Float);
    m_AudioPlayer.reset();
    m_Samples = std::make_unique<QBuffer>();
    // The buffer takes its own copy of the samples, because `sound` ends with this method while
    // the sink reads on.
    m_Samples->setData(reinterpret_cast<const char*>(sound.LeftChannel.data()),
                       sound.SampleCount * format.bytesPerSample());
    m_Samples->open(QIODevice::ReadOnly);
    m_AudioPlayer = std::make_unique<QAudioSink>(format);
    m_AudioPlayer->start(m_Samples.get());
}

/// The sink has taken some samples ahead already; the fade begins after those, and the samples end with it.
void Google_TTS::FadeOut() {
    if (!m_AudioPlayer) {
        return;
    }
    QByteArray& bytes = m_Samples->buffer();
    const auto sampleSize = static_cast<qsizetype>(sizeof(float));
    // The buffer's position counts bytes; the fade counts samples of four bytes each.
    const qsizetype from = m_Samples->pos() / sampleSize;
    // Near the end fewer samples remain than a full fade needs, and the fade shrinks to those;
    // after the last one it is 0 long.
    const qsizetype length =
        std::min(bytes.size() / sampleSize - from,
                 static_cast<qsizetype>(SpeechStream::CUT_SECONDS *
                                        static_cast<float>(m_AudioPlayer->format().sampleRate())));
    float* samples = reinterpret_cast<float*>(bytes.data());
    SpeechStream::FadeOut(samples, from, length);
    bytes.resize((from + length) * sampleSize);
    // The sink is moved before its samples: the assignment destroys the sink of an earlier fade
    // while the buffer it reads still exists. It also empties m_AudioPlayer, so a second stop
    // finds nothing to fade.
    m_FadingPlayer = std::move(m_AudioPlayer);
    m_FadingSamples = std::move(m_Samples);
}
