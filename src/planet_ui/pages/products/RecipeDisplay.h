#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class IngredientRow;
class Label;
class ProcessingBuilding;
class ProgressBar;
class Sprite;

/// Shows the recipe that a building works on: its one or two ingredients, and what one item takes and brings.
class RecipeDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(IngredientRow, m_IngredientRows)
    SCENE_REF(Sprite, m_SelectedProductSprite)
    SCENE_REF(Label, m_EndProductOutputPerMinValue)
    SCENE_REF(ProgressBar, m_ProductProductionProgress)
    SCENE_REF(Label, m_ProductNameLabel)
    SCENE_REF(Label, m_SourceInfoLabel)
    SCENE_REF(Label, m_ProductionDurationLabel)
    SCENE_REF(Label, m_ProductPriceLabel)
    SCENE_REF(Label, m_DoubleChanceLabel)
    SCENE_REF(SceneObject, m_Container_ProductSelected)
    SCENE_REF(SceneObject, m_Container_IngredientSelected)

    void ShowProduct(EResourceType product);
    /// Describes an ingredient in place of the product.
    void ShowIngredient(EResourceType ingredient);
    void ShowFigures(const ProcessingBuilding& building);

private:
    void Describe(const QString& title, EResourceType product, bool isIngredient);
    void ShowProgress(const ProcessingBuilding& building);
    void ShowIngredients(const ProcessingBuilding& building, int secondsPerItem);

    float m_ProductionProgressLastFrame = 0;
};
