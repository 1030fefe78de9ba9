#pragma once

#include "planet_ui/pages/buildings/ProducerPage.h"

/// The page of an ore extractor.
class BM_Mine : public ProducerPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_Mine() : ProducerPage(EPageID::Mine) {}
};
