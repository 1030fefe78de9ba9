#pragma once

#include "planet_ui/pages/products/ProductDetailsPage.h"

/// The details of what a robotics centre makes.
class BM_RoboticsCenterProductDetails : public ProductDetailsPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_RoboticsCenterProductDetails()
        : ProductDetailsPage(EPageID::RoboticsCenterProductDetails, EPageID::SelectRoboticsCenterProduct) {}
};
