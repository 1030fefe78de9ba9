#pragma once

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <memory>

#include "platform/device/SimulatedSurroundings.h"
#include "platform/scene/SceneWindow.h"
#include "tools/drive/Fingers.h"

class SimulatedSpeech;

/// The real game in simulated surroundings, doing one command for each line of standard input.
class DrivenGame : public QObject {
public:
    static constexpr float FRAME = 1.0f / 30;

    explicit DrivenGame(const QCommandLineParser& options);

    int Serve();

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Lets the command in hand be the last.
    void Quit();

    SceneWindow& Window() { return *m_Window; }
    Fingers& Hand() { return *m_Fingers; }
    SimulatedSurroundings& Outside() { return m_Surroundings; }
    bool IsRendering() const { return m_IsRendering; }

    QStringList TakeSpoken();
    QStringList TakeSounds() { return std::exchange(m_Sounds, {}); }
    /// Errors in the log that match no longer fail the script.
    void AllowError(const QString& pattern) { m_AllowedErrors.emplace_back(pattern); }

private:
    QVariantMap Answer(const QVariantMap& request);
    QStringList TakeUnexpectedErrors();
    void KeepPace();

    SimulatedSurroundings m_Surroundings;
    SimulatedSpeech* m_Voice = nullptr;
    QStringList m_Sounds;
    QStringList m_Errors;
    std::vector<QRegularExpression> m_AllowedErrors;
    std::unique_ptr<SceneWindow> m_Window;
    std::unique_ptr<Fingers> m_Fingers;
    bool m_IsRendering;
    /// Set while the sounds are heard: the frames then keep pace with the wall clock.
    std::optional<QElapsedTimer> m_RealTime;
    double m_SteppedSeconds = 0;
    bool m_HasQuit = false;
};
