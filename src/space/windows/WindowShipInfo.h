#pragma once

#include "ui/GameWindow.h"

class Label;
class RatingBar;
class Sprite;

/// Shows the ship that the player flies: its name and paint, its speed and its colony pods.
class WindowShipInfo : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_HeaderLabel)
    SCENE_REF(Sprite, m_ShipIcon)
    SCENE_REF(RatingBar, m_SpeedProgressSprites)
    SCENE_REF(RatingBar, m_ColonyPodsProgressSprites)
    SCENE_REF(Label, m_Accessibility_EnginesLabel)
    SCENE_REF(Label, m_Accessibility_PodsLabel)
    SCENE_REF(SceneObject, m_OkButton)

    void Open() override;
    void CloseWindow() override;
};
