#pragma once

#include "ui/GameScreen.h"

class Tween;

/// The ship's bridge with its crew seats, reached from the hangar.
class BridgeScreen : public GameScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tween, m_FadeOutTween)

    void Open() override;
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void SeatClicked();
    Q_INVOKABLE void GoBackToColonyShipView();
    Q_INVOKABLE void GoToNextScreen();
};
