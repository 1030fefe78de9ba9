#pragma once

#include "planet_ui/pages/products/ProductDetailsPage.h"

/// The details of what a factory makes.
class BM_FactoryProductDetails : public ProductDetailsPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_FactoryProductDetails()
        : ProductDetailsPage(EPageID::FactoryProductionDetails, EPageID::SelectFactoryProduct) {}
};
