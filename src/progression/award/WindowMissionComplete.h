#pragma once

#include "ui/GameWindow.h"

class Label;

/// A plain alternative to the award sequence, for a scene that hands it to the screen manager: it lists the
/// mission's rewards and leaves the planet when closed. It awards nothing.
class WindowMissionComplete : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_RewardLabel)

    void Open() override;
    void CloseWindow() override;

    /// Saves, deletes the completed planet and opens the space map on it.
    static void LeavePlanet();
};
