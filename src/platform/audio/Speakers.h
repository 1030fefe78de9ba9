#pragma once

#include "platform/scene/Component.h"

/// Hands the voices of Audio, and the samples of the voice, to the game's mixer.
class Speakers : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the device until the application quits. Tests and played scripts never do, and so stay silent.
    static void Connect();
    /// Closes it at once; for a program that ends without an event loop.
    static void Disconnect();

protected:
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
};
