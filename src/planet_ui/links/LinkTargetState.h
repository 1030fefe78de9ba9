#pragma once

/// What a tap would do to a building in the connection mode: unlink it, link it, or nothing.
enum class LinkTargetState { Connected, Available, Disabled };
