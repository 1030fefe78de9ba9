#pragma once

#include "foundation/types/BuildingTypes.h"
#include "planet_ui/pages/BuildingSubPage.h"

class Button;
class IngredientRow;
class Label;
class ProcessingBuilding;
class ProgressBar;
class Sprite;

/// The recipe that a factory or a robotics centre works on: its one or two ingredients, and what one item
/// takes and brings.
class ProductDetailsPage : public BuildingSubPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_LIST(IngredientRow, m_IngredientRows)
    SCENE_REF(Sprite, m_SelectedProductSprite)
    SCENE_REF(Label, m_EndProductOutputValue)
    SCENE_REF(Label, m_EndProductOutputPerMinValue)
    SCENE_REF(ProgressBar, m_ProductProductionProgress)
    SCENE_REF(Label, m_ProductNameLabel)
    SCENE_REF(Label, m_SourceInfoLabel)
    SCENE_REF(Label, m_ProductionDurationLabel)
    SCENE_REF(Label, m_ProductPriceLabel)
    SCENE_REF(Label, m_DoubleChanceLabel)
    SCENE_REF(SceneObject, m_Container_ProductSelected)
    SCENE_REF(SceneObject, m_Container_IngredientSelected)
    SCENE_REF(Button, m_ChangeProductButton)

    void Open() override;
    void UpdateUIElements() override;
    Q_INVOKABLE void ChangeProduct();
    /// Describes an ingredient in place of the product, until `UpdateWithNewProduct` shows that again.
    Q_INVOKABLE void OnIngredientClicked(int index);
    Q_INVOKABLE void UpdateWithNewProduct();

protected:
    ProductDetailsPage(EPageID pageID, EPageID choicePage)
        : BuildingSubPage(pageID), m_ChoicePage(choicePage) {}

private:
    void Describe(const QString& title, EResourceType product, bool isIngredient);
    void ShowProgress(const ProcessingBuilding& building);
    void ShowIngredients(const ProcessingBuilding& building, int secondsPerItem);

    const EPageID m_ChoicePage;
    float m_ProductionProgressLastFrame = 0;
};
