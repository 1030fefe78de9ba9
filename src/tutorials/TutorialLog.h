#pragma once

#include "platform/text/Log.h"

/// List "Tutorials" or "Tutorial System" under the configuration's verbose tags to follow a lesson in the
/// log.
inline constexpr Log TIMELINE_LOG("Tutorials");
inline constexpr Log DIALOG_LOG("Tutorial System");
