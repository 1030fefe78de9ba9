#pragma once

#include "platform/scene/Component.h"

class Label;
class LandscapeTile;
class Sprite;

/// One of the three buttons above the bottom menu that tell what is special about the region: its resource,
/// and how many neighbours help or harm its building. A button with nothing to tell is hidden.
class RegionalPropertiesButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class RegionPropertyType { None, Resource, Bonus, Malus };
    Q_ENUM(RegionPropertyType)

    SCENE_FIELD(RegionPropertyType, m_PropertyType, RegionPropertyType::None)
    SCENE_OPTIONAL_REF(Sprite, m_ResourceIcon)
    SCENE_OPTIONAL_REF(Label, m_BonusMalusNumber)

    void Init(const LandscapeTile& tile);
    Q_INVOKABLE void ButtonClicked();

    /// How many neighbours help, or harm, the building on the region; its climate does not count.
    static int CountNeighbourEffects(const LandscapeTile& tile, bool bonuses);
};
