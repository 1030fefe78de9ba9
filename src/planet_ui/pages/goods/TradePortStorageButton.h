#pragma once

#include "platform/scene/Component.h"

class Label;
class Sprite;

/// The stock of one product on the trade port's page.
class TradePortStorageButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_ProductSprite)
    SCENE_REF(Label, m_CurrentAmountLabel)
};
