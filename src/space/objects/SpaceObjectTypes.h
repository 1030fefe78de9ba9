#pragma once

#include <QObject>

/// The kinds and states of the objects in a sector. The numbers are stored.
namespace space_object_types {
Q_NAMESPACE

enum class ESpaceObjectTypes { None, Wormhole, Planet, AsteroidField, SpaceStation };
Q_ENUM_NS(ESpaceObjectTypes)

/// NotSet stands only in a save that has no entry for the object.
enum class ESpaceObjectState { NotSet = -1, Hidden, Undiscovered, Discovered, Completed };
Q_ENUM_NS(ESpaceObjectState)

}  // namespace space_object_types

using space_object_types::ESpaceObjectState;
using space_object_types::ESpaceObjectTypes;
