#pragma once

#include <QString>

#include "world/buildings/LinkRefusal.h"

class Building;

/// What the player is told when a supply link cannot be made: why, and what to change. Empty for `None`.
QString LinkRefusalText(ELinkRefusal refusal, const Building& supplier, const Building& receiver);
