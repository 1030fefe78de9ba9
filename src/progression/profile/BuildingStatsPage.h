#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;
class Toggle;

/// The statistics tab of the profile: the buildings of a category, and the figures of the chosen one.
class BuildingStatsPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Residential, commercial, industrial.
    SCENE_LIST(Toggle, m_CategoryButtons)
    /// The parent of the building buttons.
    SCENE_REF(SceneObject, m_BuildingButtons)
    SCENE_REF(Label, m_SelectedBuildingLabel)
    SCENE_REF(Sprite, m_SelectedBuildingSprite)
    SCENE_REF(Label, m_SelectedBuildingFlavorText)
    /// A caption and a value for each row; the two share a parent, which is hidden when the row is not
    /// needed.
    SCENE_LIST(Label, m_StatsLabels)
    SCENE_LIST(Label, m_StatsValueLabels)

    void UpdateContent();
    Q_INVOKABLE void OnCategoryResidential() { ShowCategory(EBuildingCategory::Residential); }
    Q_INVOKABLE void OnCategoryCommercial() { ShowCategory(EBuildingCategory::Commercial); }
    Q_INVOKABLE void OnCategoryIndustrial() { ShowCategory(EBuildingCategory::Industrial); }

private:
    void ShowCategory(EBuildingCategory category);
    void BuildingButtonClicked(EBuildingType building);

    EBuildingCategory m_CurrentCategory = EBuildingCategory::Residential;
    EBuildingType m_CurrentBuilding = EBuildingType::Residential;
};
