#pragma once

#include "platform/scene/Component.h"

/// The backdrop of the shop.
class ShopWindowBackground : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<ShopWindowBackground> Instance;

    static void PlayAwardFX() {
        if (Instance) {
            Q_EMIT Instance->awarded();
        }
    }

Q_SIGNALS:
    /// The scene answers with a burst of particles.
    void awarded();

private:
    void OnEnable() override { Instance = this; }
};
