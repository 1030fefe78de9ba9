#pragma once

#include <QObject>

/// The colony ship's classes and paints. The numbers are stored in saves.
namespace ship_types {
Q_NAMESPACE

enum class EShipTypes { NotSet, Ship01, Ship02, Ship03, Ship04, Ship05, MAX };
Q_ENUM_NS(EShipTypes)

enum class EShipTypeStatus { Undiscovered, Discovered, Owned };
Q_ENUM_NS(EShipTypeStatus)

/// MAX is no paint, and Skin06 stands after it.
enum class EShipSkins { NotSet, Default, Skin01, Skin02, Skin03, Skin04, Skin05, MAX, Skin06 };
Q_ENUM_NS(EShipSkins)

enum class EShipDecals { NotSet, MAX };
Q_ENUM_NS(EShipDecals)

}  // namespace ship_types

using ship_types::EShipDecals;
using ship_types::EShipSkins;
using ship_types::EShipTypes;
using ship_types::EShipTypeStatus;
