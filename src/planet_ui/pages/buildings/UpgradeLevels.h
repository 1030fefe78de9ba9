#pragma once

#include <QString>

#include "foundation/types/ItemTypes.h"

/// The four levels of a building: normal, superior, rare and epic.
struct UpgradeLevels {
    struct Level {
        QString nameKey;
        /// An inline colour code; empty for none.
        QString color;
        QString sprite;
        EITemType kit;
        /// The template of the effect that hangs over the building until the backend has taken the kit.
        QString waitingEffect;
    };

    static constexpr int SUPERIOR = 2;
    static constexpr int EPIC = 4;

    /// Levels count from 1.
    static const Level& Of(int level);
    /// The level's name in its colour.
    static QString GetStringForLevel(int level);
};
