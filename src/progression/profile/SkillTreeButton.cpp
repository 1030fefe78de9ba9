/*
 * Draws one skill of the tree and tells whether a point may go into it. Refresh repaints the
 * picture, the level and the spoken text from the skill's current state. Obstacle gives the reason
 * against an upgrade, or an empty string if there is none. UpgradeSkill spends the point without
 * checking anything itself, so a caller must ask Obstacle first, and call Refresh afterwards to
 * show the new level.
 */
#include "progression/profile/SkillTreeButton.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "ui/SpriteManager.h"

using namespace progression;

void SkillTreeButton::Refresh() {
    const QColor tint = AreUnlockRequirementsMet() ? Qt::white : Qt::darkGray;
    // This comes before the choice of background, which reads the value back through Learnt().
    SetLearnt(GetUpgradeLevel() > 0);
    m_BackgroundSprite->SetSpriteName(Learnt() ? "statusbar_button_selected" : "statusbar_button");
    m_SkillSprite->SetSpriteName(SpriteManager::GetSpriteForSkill(m_SkillID));
    m_SkillSprite->SetColor(tint);
    m_LevelLabel->SetText(LevelText());
    m_LevelLabel->SetColor(tint);
    UpdateAccessibilityText();
}

QString SkillTreeButton::LevelText() const {
    return QString::number(GetUpgradeLevel()) + "/" + QString::number(m_MaxUpgradeLevel);
}

void SkillTreeButton::UpdateAccessibilityText() const {
    // Level 2 of 5 is shown as 2/5 but spoken in words, with the noun in the form that fits the
    // maximum, here 5.
    const QStringList level = {QString::number(GetUpgradeLevel()), Localization::Get("@A_Of"),
                               QString::number(m_MaxUpgradeLevel),
                               Localization::Plural("@G_Skillpoints", m_MaxUpgradeLevel)};
    const QStringList facts = {SkillSystem::GetSkillName(m_SkillID), level.join(' '),
                               SkillSystem::GetSkillDescription(m_SkillID),
                               SkillSystem::GetSkillCurrentBonus(m_SkillID)};
    ReaderOf(this).SetCustomText(facts.join(", "));
    ReaderOf(this).SetCustomHintText("@A_SelectToLevelUpSkill", true);
}

bool SkillTreeButton::AreUnlockRequirementsMet() const {
    const auto isLearnt = [](SkillSystem::ESkillID skill) { return SkillSystem::GetSkillLevel(skill) > 0; };
    // One learnt predecessor is enough, and a skill without predecessors is open from the start.
    return m_UnlockedFrom.isEmpty() || std::ranges::any_of(m_UnlockedFrom, isLearnt);
}

QString SkillTreeButton::Obstacle() const {
    // The order of the checks decides which reason is given: a locked skill is reported as locked
    // even when no points are left.
    if (!AreUnlockRequirementsMet()) {
        // With one predecessor, first() and last() are the same skill; with two, they name both.
        const QString key = m_UnlockedFrom.size() == 1 ? "@A_SkillNotUnlocked1" : "@A_SkillNotUnlocked2";
        return TextWith(key, SkillSystem::GetSkillName(m_UnlockedFrom.first()))
            .replace("YY", SkillSystem::GetSkillName(m_UnlockedFrom.last()));
    }
    if (GameManager::GetAvailableSkillPoints() <= 0) {
        return Localization::Get("@A_NotEnoughSkillpoints");
    }
    return GetUpgradeLevel() < m_MaxUpgradeLevel ? QString() : Localization::Get("@A_SkillAlreadyMaxedOut");
}

void SkillTreeButton::UpgradeSkill() {
    GameManager::SpendSkillPoints(1);
    SkillSystem::UpgradeSkill(m_SkillID);
    m_TweenScale->Restart();
}
