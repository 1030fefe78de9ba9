#pragma once

#include "foundation/types/BuildingTypes.h"
#include "planet_ui/popups/FloatingPopUp.h"

/// Tells what a building has just made or earned.
class ProductionPopUp : public FloatingPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static QString FormatAmount(EResourceType product, float amount);
    /// Shows nothing for a region that is out of view.
    void Spawn(EResourceType product, SceneObject* attachPoint, float amount);
};
