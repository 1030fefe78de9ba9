#pragma once

#include "planet_ui/pages/buildings/ManufacturerPage.h"

/// The page of a factory.
class BM_Factory : public ManufacturerPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_Factory() : ManufacturerPage(EPageID::Factory) {}
};
