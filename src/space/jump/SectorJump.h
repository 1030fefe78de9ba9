#pragma once

#include "platform/scene/Component.h"

class SectorEndDisplay;

/// The tunnel between two sectors. It shows what the player achieved and, when they go on, loads the next
/// sector behind a white screen.
class SectorJump : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<SectorJump> Instance;
    /// From `Init` until the ship has arrived in the next sector.
    static inline bool m_SectorTransitionActive = false;

    SCENE_REF(SceneObject, m_JumpCamera)

    NOTIFYING_FIELD(float, tunnelOpacity, TunnelOpacity, 0)
    /// Runs from 1 to 0 as the light at the end of the tunnel fills it.
    NOTIFYING_FIELD(float, lightFalloff, LightFalloff, 1)

    void Init();
    void PlayJumpAnim();
    /// Presses the jump button, if it is still to be pressed.
    static void SkipSectorJump();

private:
    void OnFrame() override;
    void OnDestroy() override;

    Task EndTunnel();
    void EnterNextSector();

    SceneRef<SectorEndDisplay> m_SectorEndDisplay;
    bool m_AnimateLight = false;
};
