#pragma once

#include <QLocale>
#include <memory>

class SpeechStream;

/// The device's voice.
class Speech {
public:
    virtual ~Speech() = default;

    /// The voice in use: the system's speech engine, started on first use, unless Install gave another.
    static Speech& Voice();
    /// None shuts the present voice down.
    static void Install(std::unique_ptr<Speech> voice);
    /// The system's speech service, which speaks where the game has no sound device of its own. Neither
    /// speaking nor closing waits for the service.
    static std::unique_ptr<Speech> StartSystemService();

    /// Whether the system's own screen reader is running.
    virtual bool IsSystemReaderOn() const = 0;

    /// Replaces whatever is being said; an empty text only silences the voice.
    virtual void Speak(const QString& text) = 0;
    /// True from the call of Speak until the text has been said.
    virtual bool IsSpeaking() const = 0;
    /// From 1 to 3; 2 is an easy pace.
    virtual void SetSpeakingRate(float rate) = 0;
    virtual void SetLocale(const QLocale& locale) = 0;
    /// The samples of the voice, where the game's mixer plays them; none where the voice is heard by
    /// another way.
    virtual std::shared_ptr<SpeechStream> Samples() const { return nullptr; }

protected:
    /// Asks the desktop's accessibility bus.
    static bool IsScreenReaderRunning();
};
