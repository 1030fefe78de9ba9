#pragma once

#include "platform/scene/Component.h"

/// The backdrop of the window that presents a research reward.
class ResearchUnlockBackground : public Component {
    Q_OBJECT
    QML_ELEMENT
};
