#pragma once

#include <QStringList>
#include <optional>
#include <span>

#include "foundation/types/BuildingTypes.h"

struct TutorialStep;

/// A building that the guide's playing step has the player put on the free region, and the targets that the
/// steps after it link that building with, up to the step that asks for the next building. The region that
/// the guide suggests for it must lie within reach of them, or the link that she asks for next cannot be
/// made.
struct GuideBuildAhead {
    EBuildingType kind = EBuildingType::None;
    /// The names of the targets at the other end of those links.
    QStringList partners;

    /// None unless the first step points at the free region and at a building's button.
    static std::optional<GuideBuildAhead> Of(std::span<const TutorialStep> steps);
};
