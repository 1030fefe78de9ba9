#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Json.h"
#include "progression/skills/SkillSystem.h"

class Button;
class Label;
class ProgressBar;
class SkillTreeButton;
class Sprite;
class SparkBurst;

/// The skills tab of the profile: the tree, built from its authored layout, the details of the selected
/// skill, and the way to the paragon skills.
class SkillTreePage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Node {
        SkillSystem::ESkillID skill = SkillSystem::ESkillID::None;
        int row = 0;
        float column = 0;
        int maxLevel = 5;
        /// At most two, and they come earlier in the layout.
        QList<SkillSystem::ESkillID> after;

        JSON_FIELDS(skill, row, column, maxLevel, after)
    };

    SCENE_REF(SceneObject, m_LockedBlocker)
    /// Everything that the blocker takes the place of.
    SCENE_REF(SceneObject, m_Content)
    SCENE_REF(SceneObject, m_TreePanel)
    SCENE_REF(Label, m_SkillpointsHeader)
    SCENE_REF(SparkBurst, m_UpgradeFX)

    // The detail panel shows one of these three.
    SCENE_REF(SceneObject, m_NoSkillSelectedBlocker)
    SCENE_REF(SceneObject, m_ParagonBlocker)
    SCENE_REF(SceneObject, m_SkillDetails)
    SCENE_REF(Sprite, m_SelectedSkillSprite)
    SCENE_REF(Label, m_SelectedSkillLabel)
    SCENE_REF(Label, m_SelectedSkillDescLabel)
    SCENE_REF(Label, m_SelectedSkillLevelLabel)
    SCENE_REF(Label, m_SelectedSkillCurretnBonusLabel)
    SCENE_REF(Button, m_AssignSkillPointButton)

    SCENE_REF(Sprite, m_ParagonButtonSprite)
    SCENE_REF(SceneObject, m_ParagonButtonNotUnlockedContainer)
    SCENE_REF(ProgressBar, m_ParagonProgressBar)
    SCENE_REF(Label, m_ParagonProgressLabel)
    SCENE_REF(SceneObject, m_ParagonUnlockedLabel)

    static QList<Node> LoadLayout();
    /// "3 SKILL POINTS".
    static QString UnspentPointsText();

    void UpdateContent();
    void Deselect() { Select(nullptr); }
    void ExplainParagonLock();
    Q_INVOKABLE void LevelUpSelectedSkill();

private:
    void BuildTree();
    void OnNodeClicked(SkillTreeButton* node);
    void Select(SkillTreeButton* node);
    void ShowSelectedSkill() const;
    void UpdateParagonProgress() const;

    QList<SkillTreeButton*> m_AllSkillTreeButtons;
    SkillTreeButton* m_SelectedSkillButton = nullptr;
};
