/*
 * Gives an element on a 3D object a square on the screen, centred where the camera shows its
 * target, or an empty rectangle without a camera.
 */
#include "accessibility/Ormlyn_BaseElement_3D.h"

#include "platform/device/Display.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"

QRectF Ormlyn_BaseElement_3D::ScreenRect() const {
    const SceneObject* target = GetTargetGameObject();
    const SceneCamera* camera =
        m_CameraRenderingThisObject ? m_CameraRenderingThisObject.get() : SceneCamera::Showing(target);
    if (!camera) {
        return {};
    }
    // The shorter side counts: 1920 by 1080 gives 135 pixels.
    const qreal side = std::min(Display::Width(), Display::Height()) / 8.0;
    QRectF square(0, 0, side, side);
    square.moveCenter(camera->WorldToScreen(Transform(target).Position()).toPointF());
    return square;
}
