#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

/// Lets a camera drift a little as the device is turned, and settle back.
class CameraGyro : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    QVector3D m_Drift;
};
