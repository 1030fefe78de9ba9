#pragma once

#include "planet_ui/BottomMenuPage.h"
#include "world/GameWorld.h"

class BuildingButton;
class Button;
class Label;
class Ormlyn_BaseElement;

/// The buildings of one category. Choosing one previews it on the region with its price and time, or tells
/// why it cannot stand there.
class BM_SelectBuildingPage : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_BuildingNameLabel)
    SCENE_REF(Label, m_BuildingCostLabel)
    SCENE_REF(Label, m_BuildingTimeLabel)
    SCENE_REF(Label, m_BuildingCannotBuildLabel)
    SCENE_REF(Button, m_BuildButton)

    BM_SelectBuildingPage() : BottomMenuPage(EPageID::SelectBuildingPage) {}

    void Open() override;
    void UpdateUIElements() override;
    void GoBack() override;
    Q_INVOKABLE void BuildSelectedBuilding();
    BuildingButton* GetBuildingButtonForBuildingType(EBuildingType type) const;

    /// The category that the next opening lists.
    EBuildingCategory m_BuildingCategory = EBuildingCategory::None;
    std::optional<GameWorld::SConstructionInformation> m_CurrentConstructionInfo;

protected:
    void OnCreate() override;

private:
    void BuildingButtonClicked(const GameWorld::SConstructionInformation& constructionInfo);
    bool CanBuildChoice() const;
    void SpeakChoice(Ormlyn_BaseElement& element) const;
    void ConfirmOrSayWhyNot();

    std::vector<BuildingButton*> m_BuildingButtons;
    int m_BuildingPrice = 0;
};
