#pragma once

#include <QObject>

/// The kinds of items in the player's cargo.
namespace item_types {
Q_NAMESPACE

enum class EITemType {
    None = -1,
    Cash,
    TimeOrb,
    XPBoost,
    VirtualCurrencyBox,
    UpgradeKit_Superior,
    UpgradeKit_Rare,
    UpgradeKit_Epic,
    ResearchBoost_Small,
    ResearchBoost_Medium,
    ResearchBoost_Large,
    MinedAsteroidContainer,
    TradePortQuestReward,
    VirtualCurrency
};
Q_ENUM_NS(EITemType)

}  // namespace item_types

using item_types::EITemType;
