#include "platform/services/Speech.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QTextToSpeech>

#include "platform/services/RenderedSpeech.h"

namespace {

constexpr const char* PREFERRED_ENGINE = "speechd";
constexpr int BUS_TIMEOUT_MS = 200;
/// At half its volume the system's voice reaches full scale; at this it peaks some 5 dB below, which leaves
/// room for the effects that sound with it.
constexpr double VOLUME = 0.25;

/// The system's speech service, where the game cannot make the samples itself; it stops a text that is cut
/// short at once. Qt's engines report their state late, and without a sound device some never finish. So
/// "speaking" is set by the call itself and ends with the engine's report or, failing that, when the text
/// must be over.
class SystemSpeech : public Speech {
public:
    bool IsSystemReaderOn() const override { return IsScreenReaderRunning(); }

    void Speak(const QString& text) override {
        if (m_Engine && IsSpeaking()) {
            m_Engine->stop();
        }
        m_End = QDeadlineTimer(0);
        if (text.isEmpty() || Engine().state() == QTextToSpeech::Error) {
            return;
        }
        Engine().setRate(m_Rate - 2);
        m_HasBegun = false;
        m_End = QDeadlineTimer(LongestDuration(text));
        Engine().say(text);
    }

    bool IsSpeaking() const override { return !m_End.hasExpired(); }
    void SetSpeakingRate(float rate) override { m_Rate = std::clamp(rate, 1.0f, 3.0f); }

    void SetLocale(const QLocale& locale) override {
        m_Locale = locale;
        if (m_Engine) {
            ChooseVoice();
        }
    }

private:
    QTextToSpeech& Engine() {
        if (!m_Engine) {
            const bool hasPreferred = QTextToSpeech::availableEngines().contains(PREFERRED_ENGINE);
            m_Engine = std::make_unique<QTextToSpeech>(hasPreferred ? PREFERRED_ENGINE : QString());
            QObject::connect(m_Engine.get(), &QTextToSpeech::stateChanged, m_Engine.get(),
                             [this](QTextToSpeech::State state) { Follow(state); });
            m_Engine->setVolume(VOLUME);
            ChooseVoice();
        }
        return *m_Engine;
    }

    void ChooseVoice() {
        if (m_Engine->locale().language() == m_Locale.language()) {
            return;
        }
        const QList<QLocale> locales = m_Engine->availableLocales();
        const auto alike = std::ranges::find(locales, m_Locale.language(), &QLocale::language);
        if (alike != locales.end()) {
            m_Engine->setLocale(locales.contains(m_Locale) ? m_Locale : *alike);
        }
    }

    /// The end of the text that this one replaced may still be reported; only one after a beginning counts.
    void Follow(QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            m_HasBegun = true;
        } else if (m_HasBegun || state == QTextToSpeech::Error) {
            m_End = QDeadlineTimer(0);
        }
    }

    std::chrono::milliseconds LongestDuration(const QString& text) const {
        constexpr float START_MS = 1000;
        constexpr float SLOWEST_MS_PER_CHARACTER = 220;
        return std::chrono::milliseconds(
            std::lround(START_MS + static_cast<float>(text.size()) * SLOWEST_MS_PER_CHARACTER / m_Rate));
    }

    std::unique_ptr<QTextToSpeech> m_Engine;
    QLocale m_Locale{QLocale::English};
    QDeadlineTimer m_End{0};
    float m_Rate = 2;
    bool m_HasBegun = false;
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
            s_Voice = std::make_unique<SystemSpeech>();
        }
        qAddPostRoutine([] { s_Voice.reset(); });
    }
    return *s_Voice;
}

void Speech::Install(std::unique_ptr<Speech> voice) {
    s_Voice = std::move(voice);
}
