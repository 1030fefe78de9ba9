#pragma once

#include <QString>

#include "world/buildings/LinkRefusal.h"

class Building;

/// The names of the kinds that the building can supply, as a list.
QString SuppliedKindNames(const Building& supplier);

/// What the player is told when a supply link cannot be made: why, and what to change. Empty for `None`.
QString LinkRefusalText(ELinkRefusal refusal, const Building& supplier, const Building& receiver);
