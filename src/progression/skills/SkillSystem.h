#pragma once

#include <QObject>
#include <QString>
#include <optional>

/// The player's skills: their levels in the player record, what each level is worth, and their texts.
class SkillSystem {
    Q_GADGET

public:
    /// The numbers index the saved list of levels.
    enum class ESkillID {
        None,
        ExplorationCheaper,
        ExplorationFaster,
        ShipSpeed,
        LakeAdjacency,
        HigherTaxIncome,
        GrowthRate,
        Unused,
        LowerFoodConsumption,
        XPBonus,
        StartingCash,
        MountainAdjacency,
        LowerPollution,
        UncoverOceanBlobs,
        ChanceOfDoubleExplore,
        ExploreArtifacts,
        HigherProductSalePrices,
        Unused_1,
        Unused_2,
        Unused_3,
        ParagonResidential,
        ParagonCommercial,
        ParagonIndustrial,
        ConnectionRange,
        InstaComplete,
        MoreBoostCash,
        MAX
    };
    Q_ENUM(ESkillID)

    /// What is wrong with the rules of content/data/balance/skills.json, each naming its skill.
    static QStringList RuleFaults();
    static int GetSkillLevel(ESkillID skillID);
    /// The highest level that the skill tree gives the skill; none for a skill that only the points bound.
    static std::optional<int> GetMaxLevel(ESkillID skillID);
    /// Raises the level by one and saves. The caller checks the maximum and takes the skill point.
    static void UpgradeSkill(ESkillID skillID);
    /// The effect at `useSkillLevel`, or at the player's level when that is negative.
    static float GetSkillEffectValue(ESkillID skillID, int useSkillLevel = -1);

    static QString GetSkillName(ESkillID skillID);
    /// What one level gives.
    static QString GetSkillDescription(ESkillID skillID);
    /// What the player's level gives.
    static QString GetSkillCurrentBonus(ESkillID skillID);
};
