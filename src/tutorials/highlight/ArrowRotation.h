#pragma once

#include <QObject>

namespace arrow_rotation {
Q_NAMESPACE

/// The direction in which the tutorial arrow points. Auto comes from the middle of the screen.
enum class EArrowRotation { Auto, Up, Right, Left, Down, UpRight, UpLeft, DownRight, DownLeft };
Q_ENUM_NS(EArrowRotation)

}  // namespace arrow_rotation

using arrow_rotation::EArrowRotation;
