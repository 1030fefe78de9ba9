#pragma once

#include "accessibility/AccessibleToggle.h"

/// Makes its toggle the switch of the screen reader itself, and keeps it in step when the reader is switched
/// in another way. It takes the place of the toggle's own element.
class AccessiblePluginToggle : public AccessibleToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(bool, m_HandleActivation, true)

private:
    void OnCreate() override;
    void OnEnable() override;
};
