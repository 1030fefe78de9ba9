#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;
class Tween;
class SparkBurst;

/// The page of the three paragon skills, which take any number of points once enough have gone into the tree.
class ParagonPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int POINTS_TO_UNLOCK = 70;

    SCENE_REF(Label, m_ParagonSkillPointLabel)
    SCENE_REF(Tween, m_NoSkillpointsTween)
    SCENE_REF(SparkBurst, m_ParagonUpgradeFX)
    // Each list is in the order residential, commercial, industrial.
    SCENE_LIST(Button, m_Buttons)
    SCENE_LIST(Label, m_LevelLabels)
    SCENE_LIST(Label, m_ValueLabels)

    static bool IsUnlocked();

    void UpdateContent() const;
    Q_INVOKABLE void UpgradeParagon(int index);
};
