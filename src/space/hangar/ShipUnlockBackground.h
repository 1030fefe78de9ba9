#pragma once

#include "platform/scene/Component.h"

class AnimatedText;
class ParticleSystem;
struct ColonyShipData;

/// The backdrop on which a newly built ship is presented as a blueprint.
class ShipUnlockBackground : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(AnimatedText, m_HeaderText)
    SCENE_REF(AnimatedText, m_ShipNameText)
    SCENE_REF(ParticleSystem, m_UnlockFX)
    SCENE_REF(SceneObject, m_ShipAttachPoint)
    SCENE_FIELD(QString, m_BlueprintMaterial, {})

    void SetShipToUnlock(const ColonyShipData& ship);
    void ShowHeaderText();
    void ShowRewardText();
    void ShowShipModel(bool show);
    void PlayUnlockFX();
};
