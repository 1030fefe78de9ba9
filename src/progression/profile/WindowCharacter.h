#pragma once

#include "ui/GameWindow.h"

/// The player's profile: level, skills, building statistics and leaderboards.
class WindowCharacter : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Set when a skill is raised; closing the window then offers to rate the game.
    static inline bool sAskForRating = false;
};
