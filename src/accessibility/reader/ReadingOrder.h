#pragma once

#include "accessibility/AccessibleUIGroupRoot.h"

/// Sorts a container's elements from the top of the screen to the bottom and, within a row, from left to
/// right. A scrolling list is read as a whole at its own place. 3D elements go by their manual positions
/// alone.
std::vector<AccessibleUIGroupRoot::Accessible_UIElement> InReadingOrder(
    const std::vector<Ormlyn_BaseElement*>& elements, const SceneObject& container);
