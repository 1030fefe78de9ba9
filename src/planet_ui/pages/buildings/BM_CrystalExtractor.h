#pragma once

#include "planet_ui/pages/buildings/ProducerPage.h"

/// The page of a crystal extractor.
class BM_CrystalExtractor : public ProducerPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_CrystalExtractor() : ProducerPage(EPageID::CrystalExtractor) {}
};
