#pragma once

#include "progression/LevelRun.h"
#include "world/GameWorld.h"

class AnimatedText;

/// The animated texts of the award panel: the title, what each part of the colony earned, the total and the
/// level.
class AwardTexts : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(AnimatedText, m_MissionAccomplishedText)
    SCENE_REF(AnimatedText, m_StatsHeader)
    SCENE_REF(AnimatedText, m_StatsValues)
    SCENE_REF(AnimatedText, m_XPGain)
    SCENE_REF(AnimatedText, m_PlayerLevel)
    SCENE_REF(AnimatedText, m_NewBuildingUnlock)

    void Fill(const GameWorld::SXPRewards& rewards, const LevelRun& run);
    void ShowTotal(quint32 experience) const;
    void ShowLevel(int level) const;
    void AnnounceNewBuilding() const;
    void AnnounceRewards() const;

private:
    void FillStatistics(const GameWorld::SXPRewards& rewards) const;
};
