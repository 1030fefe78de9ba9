#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class Sprite;
class Toggle;

/// Chooses a kind of building on the statistics tab.
class BuildingStatsButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClickCallback = std::function<void(EBuildingType)>;

    SCENE_REF(Sprite, m_BuildingIcon)
    SCENE_REF(Toggle, m_Toggle)

    /// None hides the button.
    void Init(ClickCallback callback, EBuildingType buildingType);
    Q_INVOKABLE void ButtonClicked();

private:
    ClickCallback m_ClickCallback;
    EBuildingType m_BuildingType = EBuildingType::None;
};
