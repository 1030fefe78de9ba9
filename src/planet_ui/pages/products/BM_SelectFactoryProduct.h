#pragma once

#include "planet_ui/pages/products/RecipeChoicePage.h"

/// The choice of what a factory makes.
class BM_SelectFactoryProduct : public RecipeChoicePage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_SelectFactoryProduct()
        : RecipeChoicePage(EPageID::SelectFactoryProduct, EPageID::FactoryProductionDetails) {}
};
