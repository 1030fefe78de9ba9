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
    /// The status's name, or "NoWorkers", "StorageFull", "ReceiversFull" or, for a Habitat that is fed but
    /// cannot grow, "TooLittleFood"; empty when nothing is wrong.
    QString name;
    /// For a Habitat short of food, the trouble of the farm or Warehouse that should feed it, as
    /// "Hydro Farm: No workers"; empty when they work.
    QString supplier;
    /// For a Habitat short of food, how much more food a minute would feed it when full.
    float moreFoodPerMinute = 0;
    /// Where the advice is worded for the kind of building, that kind, as "Storage" for a Warehouse, which
    /// keeps what others make.
    QString adviceFor;
    /// A building that has another trouble and no colonist free to work in it: the advice says both.
    bool lacksWorkersToo = false;

    static BuildingTrouble Of(const Building& building);

    bool IsNone() const { return name.isEmpty(); }
    /// Whether a sign over the building shows it. A full warehouse is often only a full larder: it is told on
    /// the page and where a goal waits for it, but gets no sign.
    bool IsSigned() const;
    /// The amount changes with every tick, and is no news.
    bool operator==(const BuildingTrouble& other) const {
        return name == other.name && supplier == other.supplier && lacksWorkersToo == other.lacksWorkersToo;
    }
    /// A few words that name it.
    QString Title() const;
    /// What the player can do about it.
    QString Advice() const;
    /// The title after the building's name, as a task that waits for the building gives it; for a Habitat
    /// that goes hungry because its supplier is stuck, the supplier's.
    QString InBuilding(const Building& building) const;

    /// Why the planet gains no more of a product, as "Mine: No workers": the trouble of the first finished
    /// building that makes it, or else of one that keeps it. The Habitats make Population and the
    /// Commercial Complexes Cash; when every Habitat is full, that is said. Empty when nothing of the kind is
    /// in trouble.
    static QString WhyStalled(const GameWorld& world, EResourceType product);
};
