#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/HeldAhead.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"

class QAudioSink;
class QTimer;

/// Plays the game's one mix through a sound device. It lives on a thread of its own, which keeps the device
/// fed a little ahead, so that a long frame leaves no gap and a press is heard in the next few milliseconds.
class SoundDevice : public QObject {
public:
    SoundDevice();
    ~SoundDevice() override;

    /// On the device's thread: opens the device, where there is one.
    void Open();
    /// On the device's thread: lets the mix fade out and be heard to its end, and closes the device.
    void Close();

    /// On the game's thread: makes exactly these voices sound from the next sample on, each at
    /// `m_Volume`, with the voice of this speech mixed in.
    void Play(const std::vector<Voice>& voices, std::shared_ptr<SpeechStream> speech);
    /// Whether a sound of that name is ready to be played at once.
    bool IsLoaded(const QString& name) const;

    /// Whether the game's sound is played by a device now; the voice is mixed into it then.
    static bool IsOpen();

private:
    class Recording;

    const Sound& Find(const Voice& voice);
    bool StartSink();
    /// After the device ran dry while it held the given length ahead.
    void HoldLonger(size_t ranDryAt);
    /// Once the device has held its length for a while: replaces it with one that holds less.
    void BeginHoldingLess();
    bool FeedSilenceBeforeHoldingLess();
    void Feed();

    Mixer m_Mixer;
    /// Only the game's thread reads these; the mixer holds what it plays.
    std::map<QString, Sound> m_Sounds;
    std::unique_ptr<QAudioSink> m_Sink;
    std::unique_ptr<QTimer> m_Feeder;
    QIODevice* m_Output = nullptr;
    HeldAhead m_Held;
    /// The step of the device that has run dry, until a longer one has taken its place.
    std::optional<size_t> m_DryStep;
    /// While the device is replaced by one that holds less: the silence still to be handed to the one
    /// replaced, in bytes, once the mix has faded out.
    std::optional<qsizetype> m_SilenceBeforeHoldingLess;
    std::unique_ptr<Recording> m_Recording;
};
