#pragma once

#include "foundation/types/ItemTypes.h"
#include "platform/scene/Component.h"

class AsteroidProspecting;
class ProspectingSlot;

/// The overlay of a prospecting run: a slot for each item found, and the way back to the map.
class AsteroidProspectingDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<AsteroidProspectingDisplay> instance;

    SCENE_LIST(ProspectingSlot, m_Slots)
    SCENE_REF(SceneObject, m_HintLabel)
    SCENE_REF(SceneObject, m_CompletedLabel)
    SCENE_REF(SceneObject, m_CloseButton)

    void Init(AsteroidProspecting* prospecting);
    void ShowReward(EITemType item);
    void ShowCloseButton(bool show);
    Q_INVOKABLE void BackToSpaceMap();

private:
    void OnEnable() override;
    void OnDisable() override;

    SceneRef<AsteroidProspecting> m_AsteroidProspecting;
    size_t m_NumItemsFound = 0;
};
