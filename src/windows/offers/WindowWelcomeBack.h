#pragma once

#include "online/AdSystem.h"
#include "ui/GameWindow.h"

class Button;
class Label;

/// Shows the money that the colony earned while the player was away, and doubles it once for energy cells or
/// for an advert.
class WindowWelcomeBack : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_MoneyEarnedLabel)
    /// Says that more is paid once network time answers, where the clock could not vouch for the whole
    /// absence.
    SCENE_REF(Label, m_AwaitingTimeLabel)
    SCENE_REF(Button, m_WatchVideo)
    SCENE_REF(Button, m_UseEC)
    SCENE_REF(Button, m_NoThanksButton)
    SCENE_REF(Button, m_CloseAfterDoubleButton)

    void Open() override;
    void Close() override;

    Q_INVOKABLE void DoubleCash();
    Q_INVOKABLE void WatchAdToDouble();
    Q_INVOKABLE void GoToColony();

private:
    void OnAdWatchedCallback(AdSystem::VideoResultCodes result);
    void DisableDoubling();
    void ShowDoubled(bool isDoubled);
    void AddMoneyAgain() const;
    void PlayDoubleAnimation() const;
    QString MoneyText() const;

    QList<quint64> m_MoneyMade;
    bool m_PlayDoubleAnimation = false;
};
