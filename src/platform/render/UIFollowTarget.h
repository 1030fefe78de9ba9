#pragma once

#include "platform/render/SceneCamera.h"
#include "platform/scene/Event.h"

/// Keeps the origin of its interface item over a 3D object. Give the item no size, and centre its
/// children on it.
class UIFollowTarget : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_OPTIONAL_REF(SceneObject, target)
    /// When not set, the camera that shows the target.
    SCENE_OPTIONAL_REF(SceneCamera, gameCamera)
    SCENE_FIELD(QVector3D, offset, QVector3D())
    /// Hides the item's children while the target is out of view.
    SCENE_FIELD(bool, disableIfInvisible, true)
    SCENE_FIELD(bool, destroyWithTarget, true)
    /// Stays just inside the edge of the screen when the target leaves it.
    SCENE_FIELD(bool, alwaysFollow, false)

    /// Raised with the new visibility.
    Event<bool> onChange;

    bool IsVisible() const { return m_IsVisible.value_or(false); }
    /// Moves the item now, without waiting for the end of the frame.
    void Follow();

protected:
    void OnStart() override;
    void OnLateFrame() override { Follow(); }

private:
    void SetVisible(bool visible);

    std::optional<bool> m_IsVisible;
};
