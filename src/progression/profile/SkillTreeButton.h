#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "progression/skills/SkillSystem.h"

class Label;
class Sprite;
class Tween;

/// One node of the skill tree. It opens once any of its predecessors has a level.
class SkillTreeButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_BackgroundSprite)
    SCENE_REF(Sprite, m_SkillSprite)
    SCENE_REF(Label, m_LevelLabel)
    SCENE_REF(Tween, m_TweenScale)
    /// Lights the lines that leave the node.
    NOTIFYING_FIELD(bool, learnt, Learnt, false)
    NOTIFYING_FIELD(bool, selected, Selected, false)

    void Refresh();
    int GetUpgradeLevel() const { return SkillSystem::GetSkillLevel(m_SkillID); }
    /// "1/5".
    QString LevelText() const;
    bool AreUnlockRequirementsMet() const;
    /// Why no point can be spent here, in words for the screen reader; empty when one can.
    QString Obstacle() const;
    /// Spends a skill point. The caller has asked Obstacle.
    void UpgradeSkill();

    Q_INVOKABLE void OnButtonClick() { m_SkillButtonClickCallback.Raise(this); }

    SkillSystem::ESkillID m_SkillID = SkillSystem::ESkillID::None;
    int m_MaxUpgradeLevel = 5;
    QList<SkillSystem::ESkillID> m_UnlockedFrom;
    Event<SkillTreeButton*> m_SkillButtonClickCallback;

private:
    void UpdateAccessibilityText() const;
};
