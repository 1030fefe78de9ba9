#pragma once

#include <QString>

class Building;

/// What a building gives at an upgrade level: the one figure that the level changes. All empty for a building
/// that has no levels.
struct UpgradeBenefit {
    static UpgradeBenefit Of(Building& building, int level);

    QString value;
    QString sprite;
    /// The figure with its name, for the screen reader.
    QString spoken;
};
