#pragma once

#include "platform/scene/Component.h"

class LandscapeTile;
class ProgressBar;
class UIFollowTarget;

/// The ring that fills while a finger rests on a building. When it is full, the player is asked whether to
/// destroy the building.
class DestructionPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(UIFollowTarget, m_FollowTarget)
    SCENE_REF(ProgressBar, m_ProgressBar)

    void Init(LandscapeTile* tile);
    void Close();

protected:
    void OnFrame() override;

private:
    void AskToDestroy();

    SceneRef<LandscapeTile> m_Tile;
    float m_DestructionTimer = 0;
};
