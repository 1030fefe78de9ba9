#pragma once

#include "planet_ui/popups/FloatingPopUp.h"

/// Tells of a region that was explored for free.
class ExplorationPopup : public FloatingPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void Spawn(SceneObject* attachPoint, const QString& text) { Rise(attachPoint, "hexes", text); }
};
