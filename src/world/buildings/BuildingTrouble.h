#pragma once

#include <QString>

#include "foundation/types/BuildingTypes.h"

class Building;
class GameWorld;

/// What keeps a building from working, as the player is told it: on its marker, on its page, aloud and in the
/// task that waits for it. Mostly that is the building's status. Empty places for workers and a full
/// warehouse are not part of the status, which counts such a building as sound, yet they stop it all the
/// same.
struct BuildingTrouble {
    /// The status's name, or "NoWorkers", "StorageFull" or "ReceiversFull"; empty when nothing is wrong.
    QString name;

    static BuildingTrouble Of(const Building& building);

    bool IsNone() const { return name.isEmpty(); }
    /// Whether a sign over the building shows it. A full warehouse is often only a full larder: it is told on
    /// the page and where a goal waits for it, but gets no sign.
    bool IsSigned() const;
    bool operator==(const BuildingTrouble&) const = default;
    /// A few words that name it.
    QString Title() const;
    /// What the player can do about it.
    QString Advice() const;
    /// The title after the building's name, as a task that waits for the building gives it.
    QString InBuilding(const Building& building) const;

    /// Why the planet gains no more of a product, as "Mine: No workers": the trouble of the first finished
    /// building that makes it, or else of one that keeps it. The Habitats make Population and the
    /// Commercial Complexes Cash. Empty when nothing of the kind is in trouble.
    static QString WhyStalled(const GameWorld& world, EResourceType product);
};
