/*
 * Builds the skill tree from a JSON layout on the first UpdateContent and refreshes the same
 * buttons on later calls. A click on a node comes back through the button's event to Select, which
 * decides what the detail panel shows. Spending a point ends in another UpdateContent, so that the
 * header, nodes, details and paragon progress agree again. m_SelectedSkillButton links these steps
 * and is null while nothing is selected.
 */
#include "progression/profile/SkillTreePage.h"

#include "foundation/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/text/Content.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "progression/ProgressionSupport.h"
#include "progression/SparkBurst.h"
#include "progression/profile/ParagonPage.h"
#include "progression/profile/SkillTreeButton.h"
#include "ui/SpriteManager.h"

using namespace progression;

namespace {

const QString LAYOUT_FILE = "data/SkillTree.json";
const QString NODE_TEMPLATE = "UIElements/Windows/Profile/SkillNode";
const QString LINE_TEMPLATE = "UIElements/Windows/Profile/SkillLine";
constexpr int FIRST_LEVEL_WITH_SKILLS = 5;

}  // namespace

QList<SkillTreePage::Node> SkillTreePage::LoadLayout() {
    return Content::Load<QList<Node>>(LAYOUT_FILE);
}

QString SkillTreePage::UnspentPointsText() {
    const int points = GameManager::GetAvailableSkillPoints();
    return QString::number(points) + " " +
           Localization::ToUpper(Localization::Plural("@G_Skillpoints", points));
}

// Works in one pass in layout order: a node joins m_AllSkillTreeButtons after its lines are drawn,
// so a predecessor is found only if it stands earlier in the file.
void SkillTreePage::BuildTree() {
    for (const Node& node : LoadLayout()) {
        auto* button = Scene::Instantiate<SkillTreeButton>(
            NODE_TEMPLATE, m_TreePanel,
            {{"objectName", "Skill_" + EnumName(node.skill)}, {"row", node.row}, {"column", node.column}});
        button->m_SkillID = node.skill;
        button->m_MaxUpgradeLevel = node.maxLevel;
        button->m_UnlockedFrom = node.after;
        button->m_SkillButtonClickCallback.Subscribe(this, &SkillTreePage::OnNodeClicked);

        for (const SkillSystem::ESkillID before : node.after) {
            const auto from = std::ranges::find(m_AllSkillTreeButtons, before, &SkillTreeButton::m_SkillID);
            if (from == m_AllSkillTreeButtons.end()) {
                Content::ReportFault(LAYOUT_FILE,
                                     "after: " + EnumName(before) + " must come earlier in the list");
                // Only the line is left out. The node itself still appears and keeps the
                // predecessor in m_UnlockedFrom.
                continue;
            }
            Scene::Instantiate(LINE_TEMPLATE, m_TreePanel,
                               {{"from", QVariant::fromValue((*from)->parent())},
                                {"to", QVariant::fromValue(button->parent())}});
        }
        m_AllSkillTreeButtons.append(button);
    }
}

void SkillTreePage::UpdateContent() {
    // An empty list means that the tree has not been built. Building twice would double each node
    // and line.
    if (m_AllSkillTreeButtons.isEmpty()) {
        BuildTree();
    }
    // Level 4 still sees the blocker; level 5 sees the tree.
    const bool isLocked = GameManager::GetPlayerLevelInfo().m_Level < FIRST_LEVEL_WITH_SKILLS;
    m_LockedBlocker->SetActive(isLocked);
    m_Content->SetActive(!isLocked);
    m_SkillpointsHeader->SetText(UnspentPointsText());
    for (SkillTreeButton* node : std::as_const(m_AllSkillTreeButtons)) {
        node->Refresh();
    }
    ShowSelectedSkill();
    UpdateParagonProgress();
}

/// With the screen reader, a node has already told everything about itself, so activating it spends the
/// point.
void SkillTreePage::OnNodeClicked(SkillTreeButton* node) {
    // Selection comes first because LevelUpSelectedSkill works on the selected node.
    Select(node);
    if (IsScreenReaderOn()) {
        // Asked before the point is spent: spending the last point can create an obstacle, and a
        // successful upgrade would then be announced as a refusal.
        const QString obstacle = node->Obstacle();
        LevelUpSelectedSkill();
        Announce(obstacle.isEmpty() ? Localization::Get("@A_SkillLeveledUp") : obstacle);
    }
}

void SkillTreePage::Select(SkillTreeButton* node) {
    // Clicking the selected node again switches it off and on, so it ends up selected.
    if (SkillTreeButton* previous = std::exchange(m_SelectedSkillButton, node)) {
        previous->SetSelected(false);
    }
    if (node) {
        node->SetSelected(true);
    }
    // Any selection, even of nothing, ends the paragon explanation; the null test then shows
    // exactly one of the other two panels.
    m_ParagonBlocker->SetActive(false);
    m_NoSkillSelectedBlocker->SetActive(!node);
    m_SkillDetails->SetActive(node);
    ShowSelectedSkill();
}

void SkillTreePage::ShowSelectedSkill() const {
    if (!m_SelectedSkillButton) {
        return;
    }
    const SkillSystem::ESkillID skill = m_SelectedSkillButton->m_SkillID;
    m_SelectedSkillSprite->SetSpriteName(SpriteManager::GetSpriteForSkill(skill));
    m_SelectedSkillLabel->SetText(SkillSystem::GetSkillName(skill));
    m_SelectedSkillDescLabel->SetText(SkillSystem::GetSkillDescription(skill));
    m_SelectedSkillCurretnBonusLabel->SetText(SkillSystem::GetSkillCurrentBonus(skill));
    m_SelectedSkillLevelLabel->SetText(m_SelectedSkillButton->LevelText());
    m_AssignSkillPointButton->SetInteractable(m_SelectedSkillButton->Obstacle().isEmpty());
}

void SkillTreePage::LevelUpSelectedSkill() {
    // UpgradeSkill relies on its caller having asked Obstacle, and the screen reader path comes
    // here even when there is one.
    if (!m_SelectedSkillButton || !m_SelectedSkillButton->Obstacle().isEmpty()) {
        return;
    }
    m_SelectedSkillButton->UpgradeSkill();
    // All nodes share one effect, so it is moved to the raised node before it plays.
    Placement::Fill(m_UpgradeFX, m_SelectedSkillButton->Object()->Item());
    m_UpgradeFX->Play();
    Audio::Play("boost_activated");
    UpdateContent();
}

void SkillTreePage::UpdateParagonProgress() const {
    const int spent = GameManager::GetSpentSkillPoints();
    const bool isUnlocked = ParagonPage::IsUnlocked();
    m_ParagonButtonNotUnlockedContainer->SetActive(!isUnlocked);
    m_ParagonUnlockedLabel->SetActive(isUnlocked);
    m_ParagonButtonSprite->SetSpriteName(isUnlocked ? "statusbar_button_selected" : "statusbar_button");
    // The cast keeps the fraction; dividing two integers would leave the bar at 0 until the goal
    // is reached.
    m_ParagonProgressBar->SetValue(static_cast<float>(spent) / ParagonPage::POINTS_TO_UNLOCK);
    m_ParagonProgressLabel->SetText(QString::number(spent) + "/" +
                                    QString::number(ParagonPage::POINTS_TO_UNLOCK));
}

void SkillTreePage::ExplainParagonLock() {
    Announce(TextWith("@A_ParagonSkillsNotUnlocked", QString::number(GameManager::GetSpentSkillPoints())));
    // Deselect shows the no-skill panel and hides the paragon one, so both must be set after it.
    Deselect();
    m_NoSkillSelectedBlocker->SetActive(false);
    m_ParagonBlocker->SetActive(true);
}
