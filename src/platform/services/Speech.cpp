#include "platform/services/Speech.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QTextToSpeech>
#include <QThread>
#include <atomic>

#include "platform/services/RenderedSpeech.h"

namespace {

constexpr const char* PREFERRED_ENGINE = "speechd";
constexpr int BUS_TIMEOUT_MS = 200;
/// At half its volume the system's voice reaches full scale; at this it peaks some 5 dB below, which leaves
/// room for the effects that sound with it.
constexpr double VOLUME = 0.25;

/// How long closing waits for a service that does not answer before leaving it behind.
constexpr std::chrono::milliseconds CLOSING_PATIENCE{500};

/// The engine and what the game learns of it, on a thread of their own.
struct SpeechService {
    QThread thread;
    QObject worker;
    std::unique_ptr<QTextToSpeech> engine;
    /// The number of the text being said, and of the last one that the engine has finished.
    int saying = 0;
    std::atomic<int> ended = 0;
    std::atomic<bool> isBroken = false;
    bool hasBegun = false;

    void Say(const QString& text, int number, float rate, const QLocale& locale) {
        if (engine && engine->state() == QTextToSpeech::Speaking) {
            engine->stop();
        }
        if (text.isEmpty()) {
            return;
        }
        if (Engine().state() == QTextToSpeech::Error) {
            isBroken = true;
            ended = number;
            return;
        }
        ChooseVoice(locale);
        engine->setRate(rate - 2);
        saying = number;
        hasBegun = false;
        engine->say(text);
    }

    QTextToSpeech& Engine() {
        if (!engine) {
            const bool hasPreferred = QTextToSpeech::availableEngines().contains(PREFERRED_ENGINE);
            engine = std::make_unique<QTextToSpeech>(hasPreferred ? PREFERRED_ENGINE : QString());
            QObject::connect(engine.get(), &QTextToSpeech::stateChanged, engine.get(),
                             [this](QTextToSpeech::State state) { Follow(state); });
            // An engine that could not reach its service cannot take settings either.
            if (engine->state() != QTextToSpeech::Error) {
                engine->setVolume(VOLUME);
            }
        }
        return *engine;
    }

    void ChooseVoice(const QLocale& locale) {
        if (engine->locale().language() == locale.language()) {
            return;
        }
        const QList<QLocale> locales = engine->availableLocales();
        const auto alike = std::ranges::find(locales, locale.language(), &QLocale::language);
        if (alike != locales.end()) {
            engine->setLocale(locales.contains(locale) ? locale : *alike);
        }
    }

    /// The end of the text that this one replaced may still be reported; only one after a beginning counts.
    void Follow(QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            hasBegun = true;
        } else if (hasBegun || state == QTextToSpeech::Error) {
            ended = saying;
        }
    }
};

/// The system's speech service, where the game cannot make the samples itself; it stops a text that is cut
/// short at once. Qt's engines report their state late, and without a sound device some never finish. So
/// "speaking" is set by the call itself and ends with the engine's report or, failing that, when the text
/// must be over. Opening the service and closing it can wait for ever on one that does not answer, so the
/// engine lives on a thread of its own that the game only hands its texts to, and that is waited for only a
/// moment at the end.
class SystemSpeech : public Speech {
public:
    SystemSpeech() : m_Service(std::make_unique<SpeechService>()) {
        m_Service->thread.setObjectName("Speech service");
        m_Service->worker.moveToThread(&m_Service->thread);
        m_Service->thread.start();
    }

    ~SystemSpeech() override {
        SpeechService* service = m_Service.get();
        QMetaObject::invokeMethod(&service->worker, [service] {
            service->engine.reset();
            service->thread.quit();
        });
        if (!service->thread.wait(QDeadlineTimer(CLOSING_PATIENCE))) {
            // A service that does not answer holds its thread until the game has gone; what that thread uses
            // stays until then.
            (void)m_Service.release();
        }
    }

    bool IsSystemReaderOn() const override { return IsScreenReaderRunning(); }

    void Speak(const QString& text) override {
        const int number = ++m_Said;
        m_End = QDeadlineTimer(0);
        if (m_Service->isBroken) {
            return;
        }
        if (!text.isEmpty()) {
            m_End = QDeadlineTimer(LongestDuration(text));
        }
        SpeechService* service = m_Service.get();
        QMetaObject::invokeMethod(&service->worker,
                                  [service, text, number, rate = m_Rate, locale = m_Locale] {
                                      service->Say(text, number, rate, locale);
                                  });
    }

    bool IsSpeaking() const override { return !m_End.hasExpired() && m_Service->ended != m_Said; }
    void SetSpeakingRate(float rate) override { m_Rate = std::clamp(rate, 1.0f, 3.0f); }
    void SetLocale(const QLocale& locale) override { m_Locale = locale; }

private:
    std::chrono::milliseconds LongestDuration(const QString& text) const {
        constexpr float START_MS = 1000;
        constexpr float SLOWEST_MS_PER_CHARACTER = 220;
        return std::chrono::milliseconds(
            std::lround(START_MS + static_cast<float>(text.size()) * SLOWEST_MS_PER_CHARACTER / m_Rate));
    }

    std::unique_ptr<SpeechService> m_Service;
    QLocale m_Locale{QLocale::English};
    QDeadlineTimer m_End{0};
    float m_Rate = 2;
    int m_Said = 0;
};

std::unique_ptr<Speech> s_Voice;

}  // namespace

bool Speech::IsScreenReaderRunning() {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        return false;
    }
    QDBusMessage question = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                           "org.freedesktop.DBus.Properties", "Get");
    question << "org.a11y.Status"
             << "ScreenReaderEnabled";
    const QDBusReply<QVariant> answer =
        QDBusConnection::sessionBus().call(question, QDBus::Block, BUS_TIMEOUT_MS);
    return answer.isValid() && answer.value().toBool();
}

Speech& Speech::Voice() {
    if (!s_Voice) {
        s_Voice = RenderedSpeech::Start();
        if (!s_Voice) {
            s_Voice = StartSystemService();
        }
        qAddPostRoutine([] { s_Voice.reset(); });
    }
    return *s_Voice;
}

std::unique_ptr<Speech> Speech::StartSystemService() {
    return std::make_unique<SystemSpeech>();
}

void Speech::Install(std::unique_ptr<Speech> voice) {
    s_Voice = std::move(voice);
}
