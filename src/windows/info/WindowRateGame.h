#pragma once

#include "ui/GameWindow.h"

/// Asks the player to rate the game in the platform's store.
class WindowRateGame : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The configuration has an address for this platform's store.
    NOTIFYING_FIELD(bool, hasStorePage, HasStorePage, false)

    /// Without a store to send the player to there is nothing to ask, and the offer is not made.
    static bool IsThereAStorePage();

    void Open() override;

    Q_INVOKABLE void LetsDoItButton();
    Q_INVOKABLE void DontAskAgainButton();
    Q_INVOKABLE void RemindMeLaterButton() { CloseWindow(); }
};
