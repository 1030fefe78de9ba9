/*
 * Ties a button to one paint, which the hangar screen assigns when it opens and reads back on a
 * click.
 */
#pragma once

#include "foundation/types/ShipTypes.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;

/// One paint on the hangar's paint tab.
class SkinButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_SkinTexture)
    SCENE_REF(Label, m_SkinNameLabel)

    void InitSkinButton(EShipSkins skin);
    EShipSkins Skin() const { return m_Skin; }
    Q_INVOKABLE void OnClick();

private:
    // Stays NotSet until InitSkinButton runs.
    EShipSkins m_Skin = EShipSkins::NotSet;
};
