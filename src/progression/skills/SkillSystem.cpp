/*
 * Turns saved skill levels into effect values and into the texts that present them. The balance
 * file gives each skill a linear rule, which is loaded once into a table indexed by the skill's
 * number, while the levels live in the player record under the same number. GetSkillEffectValue
 * joins the two, and the description and current bonus are built on it. UpgradeSkill changes a
 * level and invalidates the values that were derived from it.
 */
#include "progression/skills/SkillSystem.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "platform/text/Content.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"
#include "progression/profile/SkillTreePage.h"
#include "progression/profile/WindowCharacter.h"
#include "progression/skills/ModifierEffectManager.h"
#include "world/GameWorld.h"
#include "world/boosts/ArtifactEffects.h"

namespace {

using enum SkillSystem::ESkillID;

constexpr Log LOG("Skills");

constexpr const char* RULES_FILE = "data/balance/skills.json";

/// A skill is worth `start + step * level`. Those that start at 1 are factors; the others are amounts.
struct SkillRule {
    SkillSystem::ESkillID skill = None;
    float start = 0;
    float step = 0;

    // Decides how a value is worded: a factor as its distance from 1 in percent, an amount as it
    // stands.
    bool IsFactor() const { return start > 0; }

    JSON_FIELDS(skill, start, step)
};

using SkillRules = std::array<SkillRule, static_cast<int>(MAX)>;

SkillRules LoadRules() {
    SkillRules rules{};
    for (const SkillRule& rule : Content::Load<QList<SkillRule>>(RULES_FILE)) {
        // The cast to an unsigned type lets one comparison reject negative and too large numbers.
        // If a skill has two rules, the later one wins.
        if (const auto index = static_cast<size_t>(rule.skill); index < rules.size()) {
            rules[index] = rule;
        }
    }
    return rules;
}

const SkillRules& Rules() {
    // Read on first use and then kept, so later changes to the file have no effect until the next
    // start.
    static const SkillRules RULES = LoadRules();
    return RULES;
}

const SkillRule* FindRule(SkillSystem::ESkillID skill) {
    const auto index = static_cast<size_t>(skill);
    // A step of 0 marks a slot that no rule has filled, so callers get null for it.
    return index < Rules().size() && Rules()[index].step != 0 ? &Rules()[index] : nullptr;
}

/// The start of a skill's text keys; empty for a skill that has no texts of its own.
QString KeyStem(SkillSystem::ESkillID skill) {
    // The range test relies on the three Paragon skills standing side by side in the enum.
    if (!FindRule(skill) || (skill >= ParagonResidential && skill <= ParagonIndustrial)) {
        return {};
    }
    // The text keys of GrowthRate use a different name from the enum, so it cannot be derived.
    return "@SK_" + (skill == GrowthRate ? "HigherGrowthRate" : EnumName(skill));
}

QString Labelled(const char* key, const QString& value) {
    return Localization::Get(key) + ' ' + value;
}

QString SignedPercent(float value) {
    // The three parts of the format serve positive, negative and zero: 5 gives "+5%", -5 gives
    // "-5%" and 0 gives "0%".
    return NumberFormat::Format(value, "+#;-#;0") + '%';
}

}  // namespace

std::optional<int> SkillSystem::GetMaxLevel(ESkillID skillID) {
    static const QList<SkillTreePage::Node> TREE = SkillTreePage::LoadLayout();
    const auto node = std::ranges::find(TREE, skillID, &SkillTreePage::Node::skill);
    return node != TREE.end() ? std::optional(node->maxLevel) : std::nullopt;
}

QStringList SkillSystem::RuleFaults() {
    QStringList faults;
    QSet<ESkillID> listed;
    // Reads the file itself instead of using Rules(), where a second rule for a skill has already
    // replaced the first.
    for (const SkillRule& rule : Content::Load<QList<SkillRule>>(RULES_FILE)) {
        const QString where = QString(RULES_FILE) + ": " + EnumName(rule.skill) + ": ";
        if (rule.step == 0) {
            faults.append(where + "step: a skill whose level changes nothing needs no rule");
        }
        if (listed.contains(rule.skill)) {
            faults.append(where + "has two rules");
        }
        listed.insert(rule.skill);
    }
    for (const Json& node : Content::ReadJson("data/SkillTree.json")) {
        const QString name = QString::fromStdString(node.value("skill", ""));
        // Names that match no skill in the enum are passed over here.
        if (const auto skill = EnumFromName<ESkillID>(name); skill && !listed.contains(*skill)) {
            faults.append(QString(RULES_FILE) + ": " + name +
                          ": the skill tree offers it, but it has no rule");
        }
    }
    return faults;
}

int SkillSystem::GetSkillLevel(ESkillID skillID) {
    // A saved list may be shorter than the enum. value() then gives 0, so a skill that was never
    // raised needs no entry.
    return SaveGame::saveGame
               ? SaveGame::saveGame->playerData->m_SkillUpgrades.value(static_cast<int>(skillID))
               : 0;
}

void SkillSystem::UpgradeSkill(ESkillID skillID) {
    QList<int>& levels = SaveGame::saveGame->playerData->m_SkillUpgrades;
    const auto index = static_cast<qsizetype>(skillID);
    // Only ever grows the list, and the new entries start at 0. Shrinking it would lose the levels
    // of skills with higher numbers.
    levels.resize(std::max(levels.size(), index + 1));
    ++levels[index];
    // Modifier effects can depend on a skill, so the values worked out with the old level must not
    // be used again.
    ModifierEffectManager::InvalidateValues();
    GameManager::SavePlayerData();
    WindowCharacter::sAskForRating = true;
}

float SkillSystem::GetSkillEffectValue(ESkillID skillID, int useSkillLevel) {
    const SkillRule* rule = FindRule(skillID);
    if (!rule) {
        LOG.Warning("Unhandled skill " + EnumName(skillID));
        // 1 is neutral for a factor, so a skill without a rule changes nothing where the value is
        // multiplied.
        return 1;
    }
    const int level = useSkillLevel < 0 ? GetSkillLevel(skillID) : useSkillLevel;
    // With a start of 1 and a step of -0.1, level 3 gives 0.7. From level 10 on, the result stays
    // at 0 instead of turning negative.
    return std::max(0.0f, rule->start + rule->step * static_cast<float>(level));
}

QString SkillSystem::GetSkillName(ESkillID skillID) {
    const QString stem = KeyStem(skillID);
    if (stem.isEmpty()) {
        LOG.Warning("No name set up for skill " + EnumName(skillID));
        return EnumName(skillID);
    }
    return Localization::Get(stem + "Name");
}

QString SkillSystem::GetSkillDescription(ESkillID skillID) {
    const QString stem = KeyStem(skillID);
    if (stem.isEmpty()) {
        return "Missing Skill Description - please report a BUG for " + EnumName(skillID);
    }
    const float oneLevel = GetSkillEffectValue(skillID, 1);
    // A stem exists only for a skill with a rule, so FindRule cannot give null here. A factor of
    // 1.05 or 0.95 at level 1 reads "5%" either way, and the text itself has to say whether that
    // is more or less.
    const QString amount = FindRule(skillID)->IsFactor()
                               ? NumberFormat::Format(std::abs(oneLevel * 100 - 100), "0") + '%'
                               : NumberFormat::Format(oneLevel, "G");
    return Localization::Get(stem + "Desc").replace("XX", amount);
}

QString SkillSystem::GetSkillCurrentBonus(ESkillID skillID) {
    if (KeyStem(skillID).isEmpty()) {
        return {};
    }
    const float value = GetSkillEffectValue(skillID);
    // Meaningful only for factors. The cases for amounts below use the value itself.
    const float percent = (value - 1) * 100;
    switch (skillID) {
        case ExplorationCheaper:
        // The sign stays, so a factor of 0.9 shows as "-10%".
        case LowerFoodConsumption: return Labelled("@SK_CurrentBonus", SignedPercent(percent));
        case LakeAdjacency:
        case MountainAdjacency: {
            const ModifierEffectData& effect =
                ModifierEffectManager::instance->GetModifierEffectByID(EnumName(skillID));
            return Labelled("@SK_CurrentBonus",
                            SignedPercent(effect.GetUnmodifiedBaseEffectValue() + percent));
        }
        case LowerPollution:
            // The text already speaks of a reduction, so the amount goes without a sign: a factor
            // of 0.9 shows "10%".
            return Labelled("@SK_CurrentPollutionReduction",
                            NumberFormat::Format(std::abs(percent), "#;-#;0") + '%');
        case ChanceOfDoubleExplore: return Labelled("@SK_CurrentProbability", SignedPercent(percent));
        case StartingCash: return Labelled("@SK_CurrentBonus", '+' + NumberFormat::Format(value, "N0"));
        case MoreBoostCash: return Labelled("@SK_CurrentBonus", NumberFormat::Format(value, "N0"));
        case ExploreArtifacts:
            // Shows the price that activation costs, asked from ArtifactEffects, rather than the
            // skill's value.
            return Labelled("@SK_CurrentCost",
                            QString::number(ArtifactEffects::GetArtifactActivationPrice()));
        case ConnectionRange: {
            // The regions on a line from the supplier to the farthest it reaches, its own included.
            const int regions = static_cast<int>(value) + 5;
            return Labelled("@SK_CurrentRange", NumberFormat::Format(regions, "N0") + ' ' +
                                                    Localization::Plural("@SK_Regions", regions));
        }
        case UncoverOceanBlobs:
        // These skills are either on or off, and a value of 1 switches them on.
        case InstaComplete: return Localization::Get(value >= 1 ? "@SK_SkillActive" : "@SK_SkillNotActive");
        // Taking the absolute value presents a lowering factor as a gain too: both 0.9 and 1.1
        // show "+10%". A new skill that is an amount needs its own case above.
        default: return Labelled("@SK_CurrentBonus", SignedPercent(std::abs(percent)));
    }
}
