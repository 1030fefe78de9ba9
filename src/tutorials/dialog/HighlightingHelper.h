#pragma once

#include <optional>

#include "tutorials/dialog/TutorialData.h"

class SceneObject;

/// Where the dialog tutorials' pointer goes. Without a target it hides.
struct PointerAim {
    SceneObject* target = nullptr;
    int angle = 35;
};

/// The next thing to tap on the way to a pointer's end condition, judged by the screens as they are now. None
/// leaves the pointer where it is.
std::optional<PointerAim> HighlightingHelper(const TutorialData::ObjectHighlight& goal);
