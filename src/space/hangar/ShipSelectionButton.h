#pragma once

#include <QColor>

#include "platform/scene/Component.h"
#include "space/ship/ColonyShipData.h"

class Label;
class RatingBar;
class Sprite;

/// One class in the hangar's list: owned, ready to be built, or still a secret.
class ShipSelectionButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_ShipTexture)
    SCENE_REF(Label, m_ShipName)
    SCENE_REF(Label, m_NotDiscoveredLabel)
    SCENE_REF(SceneObject, m_OwnedMark)
    /// The two bars with their icons.
    SCENE_REF(SceneObject, m_Ratings)
    SCENE_REF(RatingBar, m_SpeedProgressSprites)
    SCENE_REF(RatingBar, m_ColonyPodsProgressSprites)
    SCENE_FIELD(QColor, m_DisabledIconColor, QColor::fromRgbF(0.33f, 0.04f, 0.1f))
    SCENE_FIELD(QColor, m_FullyUnlockedIconColor, QColor::fromRgbF(0, 0.6f, 0.09f))

    void UpdateButtonContent(const ColonyShipData& ship);
    Q_INVOKABLE void OnShipSelectedInList();

private:
    QString GetSpokenText() const;

    ColonyShipData m_ShipData;
};
