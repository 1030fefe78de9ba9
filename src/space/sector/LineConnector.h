#pragma once

#include "platform/scene/Component.h"

class LineRenderer;
class SpaceObject;

/// A lane between two space objects. It can be flown both ways, and shows how much the player knows of it.
class LineConnector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(LineRenderer, m_thisLine)
    SCENE_FIELD(QString, m_DefaultMaterial, {})
    SCENE_FIELD(QString, m_UndiscoveredMaterial, {})
    SCENE_FIELD(QString, m_AnimatedPathMaterial, {})
    /// The length of one dash and its gap.
    SCENE_FIELD(float, m_PatternLength, 2)

    void Connect(SpaceObject* start, SpaceObject* end);
    void ReplaceTarget(const SpaceObject* previous, SpaceObject* replacement);
    SpaceObject* GetStart() const { return m_StartTarget; }
    SpaceObject* GetEnd() const { return m_EndTarget; }
    bool ConnectsSpaceObject(const SpaceObject* object) const;
    SpaceObject* GetOtherConnectedObject(const SpaceObject* object) const;

    void UpdateLineStatus();
    /// Lets an open lane run away from the ship for as long as travel mode lasts.
    void StartAnimatingValidPaths();
    void StopAnimiatingValidPaths();

private:
    void OnFrame() override;

    bool CheckLineTraversable() const;
    void SetLinePositions();

    SpaceObject* m_StartTarget = nullptr;
    SpaceObject* m_EndTarget = nullptr;
    /// Added to the pattern's offset in each frame; 0 while the lane is not highlighted.
    float m_AnimationDirection = 0;
};
