#pragma once

#include "planet_ui/pages/BuildingSubPage.h"

class Button;
class RecipeDisplay;

/// The details of what a factory or a robotics centre makes.
class ProductDetailsPage : public BuildingSubPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(RecipeDisplay, m_Recipe)
    SCENE_REF(Button, m_ChangeProductButton)

    void Open() override;
    void UpdateUIElements() override;
    Q_INVOKABLE void ChangeProduct();
    /// Describes an ingredient, until `UpdateWithNewProduct` shows the product again.
    Q_INVOKABLE void OnIngredientClicked(int index);
    Q_INVOKABLE void UpdateWithNewProduct();

protected:
    ProductDetailsPage(EPageID pageID, EPageID choicePage)
        : BuildingSubPage(pageID), m_ChoicePage(choicePage) {}

private:
    const EPageID m_ChoicePage;
};
