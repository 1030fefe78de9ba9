/*
 * Gives the shared producer page the farm's id, and counts the output as blocked while the farm
 * has no receiver.
 */
#pragma once

#include "planet_ui/pages/buildings/ProducerPage.h"
#include "world/buildings/Building.h"

/// The page of a farm.
class BM_HydroFarm : public ProducerPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_HydroFarm() : ProducerPage(EPageID::HydroFarm) {}

protected:
    bool IsOutputBlocked(const Building& building) const override { return building.GetReceiverCount() == 0; }
};
