#pragma once

#include "planet_ui/pages/buildings/ProducerPage.h"

/// The page of a gas harvester.
class BM_GasHarvester : public ProducerPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_GasHarvester() : ProducerPage(EPageID::GasHarvester) {}
};
