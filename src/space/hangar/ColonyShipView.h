#pragma once

#include "platform/scene/Component.h"

struct Gesture;

/// The 3D scene behind the hangar: the player's ship docked at the station, seen by a camera that the player
/// turns, tilts and zooms.
class ColonyShipView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<ColonyShipView> Instance;

    /// The camera's rig, from the outside in.
    SCENE_REF(SceneObject, m_CameraPivot)
    SCENE_REF(SceneObject, m_CameraTiltPivot)
    SCENE_REF(SceneObject, m_CameraTilting)
    SCENE_REF(SceneObject, m_CameraDistance)
    SCENE_REF(SceneObject, m_ShipAttachPoint)
    SCENE_REF(SceneObject, m_SpaceStationRotationPivot)
    SCENE_FIELD(QString, m_SpaceStationMaterial, {})
    SCENE_FIELD(QString, m_HighlightMaterial, {})

    SCENE_FIELD(float, m_ZoomedInCameraDistance, -8)
    SCENE_FIELD(float, m_ZoomedOutCameraDistance, -25)
    SCENE_FIELD(float, m_ZoomedInCameraTiltAngle, 14)
    SCENE_FIELD(float, m_ZoomedOutCameraTiltAngle, 12)
    SCENE_FIELD(float, m_RotationScale, 0.5f)
    SCENE_FIELD(float, m_RotationDragDuration, 1)
    SCENE_FIELD(float, m_RotationUpAngleLimit, 25)
    SCENE_FIELD(float, m_RotationDownAngleLimit, -45)

    static void CreateColonyShipView();
    static void DeleteColonyShipView();
    static void OnSelectedSpaceShipChanged();
    /// Lowers the camera, so that the ship stays in sight above an open panel. It glides unless `instant`.
    static void OnBottomMenuOpen(bool isOpen, bool instant = false);

    /// Readies these parts of the ship, and all below them, to be highlighted.
    void AddHighlightHelpers(const QList<SceneObject*>& parts) const;
    static void HighlightUpgradeLevel(const QList<SceneObject*>& objects, int level, bool enable);
    /// Switching it off ends any coasting and turns the camera to the angle.
    void EnablePivotRotation(bool enable, float angle);

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetZoom(float level);
    void SetTilt(float degrees);
    void RotateCameraPivot(float amount);
    void Coast();
    void UpdatePanelOffset();
    void On_Swipe(const Gesture& gesture);
    void On_SwipeEnd(const Gesture& gesture);
    void OnPinchZoom(const Gesture& gesture);

    /// 0 is the closest view.
    float m_CurrentZoomLevel = 0.5f;
    float m_RotationUpDownHelper = -1.396454f;
    /// The signed speed at which a swipe was let go.
    float m_RotationDrag = 0;
    float m_RotationDragTimer = 0;
    float m_CameraYOffsetTarget = 0;
    float m_CameraOffsetAnimTimer = 0;
};
