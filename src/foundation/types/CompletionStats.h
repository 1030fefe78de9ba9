#pragma once

#include <QtGlobal>

/// What the player achieved on a completed planet.
struct SCompletedPlanetStats {
    quint32 xpGained = 0;
    quint32 buildingCount = 0;
    quint32 regionCount = 0;
    quint32 colonistCount = 0;
    /// Not saved.
    quint64 durationInSec = 0;
};

/// The sum over the completed planets of a sector.
struct SCompletedSectorStats {
    quint32 totalXpGained = 0;
    quint32 numPlanetsCompleted = 0;
    quint32 totalColonistCount = 0;
};
