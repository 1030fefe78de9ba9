#pragma once

#include <optional>

#include "platform/text/KindTable.h"
#include "progression/research/ResearchTaskData.h"
#include "world/boosts/BoostManagement.h"

/// What each kind of research reward is called, how it shows and what it does in play. A new kind needs a row
/// here and its "@R_Reward_" text; its number is stored in no save, but tasks name it in content.
struct ResearchRewardKind {
    /// What a reward is for, and so whose entry in the modifier registry it changes.
    enum class Target { Nothing, Building, Category, Housing, Commerce, TradePort };

    /// The task's name; null where the kind has none of its own.
    const char* nameKey = nullptr;
    /// The text says "less", so it shows the value without its minus sign.
    bool showsReduction = false;
    /// Where the reward goes in the modifier registry; none for the rewards that unlock something.
    std::optional<BoostManagement::EModifierBoostEffect> effect;
    Target target = Target::Nothing;
    /// Empty where the icon of the reward's building or category stands.
    const char* mainIcon = "";
    const char* modifierIcon = "";
    /// False for a kind that is written down but that nothing in play reads; content may not use it.
    bool isAppliedInPlay = true;
};

const KindTable<ResearchTaskData::EResearchRewardType, ResearchRewardKind>& ResearchRewardKinds();
