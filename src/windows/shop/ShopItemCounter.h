#pragma once

#include "foundation/types/ItemTypes.h"
#include "platform/scene/Component.h"

class Label;
class Ormlyn_BaseElement;
class Sprite;
class Tween;

/// Shows how many of one item the player has.
class ShopItemCounter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The item's id in the catalog; empty for the energy cells.
    SCENE_FIELD(QString, m_ItemID, QString())
    SCENE_REF(Sprite, m_Icon)
    SCENE_REF(Label, m_CountLabel)
    SCENE_REF(Tween, m_ShakeTween)
    SCENE_REF(Ormlyn_BaseElement, m_Reader)

    EITemType Kind() const;
    qint64 Owned() const;
    void Show(qint64 count);
};
