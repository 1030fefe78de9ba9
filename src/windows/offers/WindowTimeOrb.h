#pragma once

#include "online/OnlineCallbacks.h"
#include "ui/GameWindow.h"

class Button;
class Label;

/// Starts a time orb, paid with energy cells or with a time-orb item.
class WindowTimeOrb : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_DescriptionLabel)
    SCENE_REF(Label, m_DurationLabel)
    SCENE_REF(Button, m_UseForTimeOrbButton)
    NOTIFYING_FIELD(QString, useItemText, UseItemText, QString())

    void Open() override;

    Q_INVOKABLE void OnActivateButton();
    Q_INVOKABLE void OnActivateUsingTImeOrbButton();

private:
    bool CanActivate() const;
    void AskToVisitShop();
    /// Blocks input, and answers the callback that ends the wait.
    OnlineServicesSpendCallback BeginActivation(bool paysWithCells);

    bool m_CurrentlyActivating = false;
};
