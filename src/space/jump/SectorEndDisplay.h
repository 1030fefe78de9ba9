#pragma once

#include "platform/scene/Component.h"

class Label;
class RewardLine;
class SectorJump;

/// What the tunnel shows of the sector just left: its figures, its rewards and the player's ranking, and
/// after a while the button that jumps on.
class SectorEndDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_SectorCompleteHeaderLabel)
    SCENE_REF(Label, m_PlanetsValue)
    SCENE_REF(Label, m_ColonistsValue)
    SCENE_REF(Label, m_XPValue)
    SCENE_LIST(RewardLine, m_Rewards)
    SCENE_REF(SceneObject, m_LeaderboardContainer)
    SCENE_REF(Label, m_LeaderboardPositionLabel)
    SCENE_REF(Label, m_LeaderboardPlayerNameLabel)
    SCENE_REF(Label, m_LeaderboardXPLabel)
    SCENE_REF(Label, m_LeaderboardLevelLabel)
    SCENE_REF(SceneObject, m_JumpButton)

    void Init(SectorJump* jump);
    void HideUIElements() { Object()->SetActive(false); }
    /// Only the first press counts.
    Q_INVOKABLE void OnJumpButton();

private:
    void ShowLeaderboardRow();
    Task FocusJumpButton();

    SceneRef<SectorJump> m_SectorJump;
    bool m_CurrentlyEnding = false;
};
