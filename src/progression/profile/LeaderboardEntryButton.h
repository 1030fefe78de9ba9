#pragma once

#include "platform/scene/Component.h"

class Label;
struct SLeaderboardUserInformation;

/// One row of a leaderboard.
class LeaderboardEntryButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_RankLabel)
    SCENE_REF(Label, m_NameLabel)
    SCENE_REF(Label, m_LevelLabel)
    SCENE_REF(Label, m_ScoreLabel)
    /// The player's own row, which the scene colours and marks.
    NOTIFYING_FIELD(bool, own, Own, false)

    void SetEntryData(const SLeaderboardUserInformation& entry);
};
