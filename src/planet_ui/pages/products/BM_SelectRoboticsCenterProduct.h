#pragma once

#include "planet_ui/pages/products/RecipeChoicePage.h"

/// The choice of what a robotics centre makes.
class BM_SelectRoboticsCenterProduct : public RecipeChoicePage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_SelectRoboticsCenterProduct()
        : RecipeChoicePage(EPageID::SelectRoboticsCenterProduct, EPageID::RoboticsCenterProductDetails) {}
};
