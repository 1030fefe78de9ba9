/*
 * Serves a script over standard input: each line is a JSON request, and each reply is one compact
 * JSON line on standard output. Commands move simulated time through Step, which advances the
 * surroundings and then the window by one fixed frame. Errors in the log gather in m_Errors and
 * make the next answer a failure unless an allowed pattern matches them. The constructor sets up
 * the log, the voice, the configuration and the clocks before it loads the first scene, because
 * that scene already depends on them.
 */
#include "tools/drive/DrivenGame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>
#include <iostream>

#include "platform/audio/Audio.h"
#include "platform/audio/Speakers.h"
#include "platform/device/Display.h"
#include "platform/device/LaunchOptions.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Maths.h"
#include "platform/scene/PendingWork.h"
#include "platform/scene/Random.h"
#include "platform/services/SimulatedSpeech.h"
#include "platform/text/Config.h"
#include "platform/text/Log.h"
#include "tools/drive/DriverCommands.h"

namespace {

constexpr int OUTSIDE_WORK_TIMEOUT_MS = 20000;

// Holds simulated time still while real work is pending, so that the machine's speed does not
// decide in which frame a result arrives. After the timeout the frame runs anyway, without an
// error.
void AwaitOutsideWork() {
    QCoreApplication::processEvents();
    for (const QDeadlineTimer limit(OUTSIDE_WORK_TIMEOUT_MS); PendingWork::IsAny() && !limit.hasExpired();) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}

}  // namespace

DrivenGame::DrivenGame(const QCommandLineParser& options) : m_IsRendering(options.isSet("render")) {
    Log::Install();
    Log::OnLine.Subscribe(this, [this](Log::Level level, const QString& line) {
        if (level == Log::Level::Error) {
            m_Errors.append(line);
        }
    });
    Audio::OnPlayed.Subscribe(this, [this](const QString& name) { m_Sounds.append(name); });
    Device::OnQuitRequested.Subscribe(this, &DrivenGame::Quit);
    if (!options.isSet("voice")) {
        auto voice = std::make_unique<SimulatedSpeech>();
        // Only a view for TakeSpoken: the ownership goes to Speech in the next line. It stays null
        // with the game's own voice.
        m_Voice = voice.get();
        Speech::Install(std::move(voice));
    }

    // Beside the game's own content, also when a script hands it another folder of content.
    if (const QString fault =
            Config::OverrideFromFile(Content::BuildPath("content/../tools/offline-config.json"));
        !fault.isEmpty()) {
        LaunchOptions::Refuse(fault);
    }
    LaunchOptions::Apply(options, {});
    m_Surroundings.m_Locale = QLocale(options.value("locale"));
    m_Surroundings.Advance(options.value("elapsed").toDouble());
    m_Surroundings.m_ClockAhead = options.value("clock-ahead").toDouble();
    if (options.isSet("booted-at")) {
        // A device takes a little while to start before the game can.
        constexpr double BOOT_SECONDS = 20;
        // Negative when the device was started during the script: 100 gives 20 - 100 = -80 at the
        // script's beginning.
        m_Surroundings.m_UpTimeAtStart = BOOT_SECONDS - options.value("booted-at").toDouble();
    }
    // The elapsed time is added so that a restarted game does not repeat the random numbers of the
    // first start: seed 1 after 40 seconds becomes 41, and the same script still gives the same
    // run.
    Random::Seed(options.value("seed").toUInt() + RoundToInt<quint32>(m_Surroundings.m_Elapsed));

    m_Window =
        std::make_unique<SceneWindow>(LaunchOptions::WindowSize(options), SceneWindow::Drawing::OnDemand);
    m_Fingers = std::make_unique<Fingers>(*this);
    m_Window->show();
    m_Window->requestActivate();
    if (options.isSet("listen")) {
        Speakers::Connect();
        m_RealTime.emplace().start();
    }
    Scene::Load(LaunchOptions::FirstScene(options.value("scene")));
    Step();
}

int DrivenGame::Serve() {
    // The quit flag is tested before reading, so the command that quits still gets its answer and
    // no further line is waited for. The end of the input ends the loop too.
    for (std::string line; !m_HasQuit && std::getline(std::cin, line);) {
        const QVariantMap answer =
            Answer(QJsonDocument::fromJson(QByteArray::fromStdString(line)).toVariant().toMap());
        // The flush of endl matters: a reader waiting for this line would otherwise hang while it
        // sits in the buffer.
        std::cout << QJsonDocument::fromVariant(answer).toJson(QJsonDocument::Compact).constData()
                  << std::endl;
    }
    Lifecycle::Get().AnnounceQuit();
    m_Window.reset();
    Speakers::Disconnect();
    // Errors logged during the shutdown above have no answer left to carry them, so they show in
    // the exit code.
    return TakeUnexpectedErrors().isEmpty() || qEnvironmentVariableIsSet("STARSTEAD_IGNORE_ERRORS") ? 0 : 1;
}

QVariantMap DrivenGame::Answer(const QVariantMap& request) {
    QVariantMap answer;
    try {
        answer["value"] =
            DriverCommands::Find(request["command"].toString())(*this, request["arguments"].toList());
    } catch (const StepFailure& failure) {
        answer["failure"] = failure.what();
    }
    const QStringList errors = TakeUnexpectedErrors();
    if (!errors.isEmpty() && !qEnvironmentVariableIsSet("STARSTEAD_IGNORE_ERRORS")) {
        // Replaces a step's own failure, since the logged error may be its cause. Only the first
        // error is reported, but all of them have been taken.
        answer["failure"] = "error in the log: " + errors.front();
    }
    answer["hasQuit"] = m_HasQuit;
    answer["elapsed"] = m_Surroundings.m_Elapsed;
    answer["size"] = QString("%1x%2").arg(Display::Width()).arg(Display::Height());
    return answer;
}

// The patterns are applied when errors are taken, not when they are logged, so a command can still
// allow an error that it has already caused.
QStringList DrivenGame::TakeUnexpectedErrors() {
    m_Errors.removeIf([this](const QString& error) {
        return std::ranges::any_of(
            m_AllowedErrors, [&](const QRegularExpression& allowed) { return error.contains(allowed); });
    });
    return std::exchange(m_Errors, {});
}

void DrivenGame::Step(int frames) {
    for (int frame = 0; frame < frames && !m_HasQuit; ++frame) {
        AwaitOutsideWork();
        m_Surroundings.Advance(FRAME);
        m_Window->Step(FRAME);
        KeepPace();
    }
}

void DrivenGame::KeepPace() {
    if (!m_RealTime) {
        return;
    }
    m_SteppedSeconds += FRAME;
    // Compares totals instead of sleeping a fixed time per frame, so rounding does not add up:
    // with 1000 ms stepped and 900 ms passed, it sleeps 100 ms. When behind, it does not sleep
    // until the frames have caught up.
    const auto ahead = static_cast<qint64>(m_SteppedSeconds * 1000) - m_RealTime->elapsed();
    if (ahead > 0) {
        QThread::msleep(static_cast<unsigned long>(ahead));
    }
}

void DrivenGame::Wait(double seconds) {
    // Even a wait of 0 runs one frame; 0.3 seconds are 9.
    Step(std::max(RoundToInt(seconds / FRAME), 1));
}

void DrivenGame::Quit() {
    m_HasQuit = true;
}

QStringList DrivenGame::TakeSpoken() {
    if (!m_Voice) {
        throw StepFailure("what is said is heard, not recorded, with the game's own voice");
    }
    return std::exchange(m_Voice->m_Spoken, {});
}
