#pragma once

#include "platform/scene/Component.h"

/// Takes the back gesture and the back key for a screen that lies above everything else. While any is
/// enabled, the latest one gets them first and alone.
class Ormlyn_BackCloseEventListener : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// False if there is no listener to take it.
    static bool OfferBack();

Q_SIGNALS:
    void back();

private:
    void OnEnable() override { s_Enabled.push_back(this); }
    void OnDisable() override { std::erase(s_Enabled, this); }

    static inline std::vector<QPointer<Ormlyn_BackCloseEventListener>> s_Enabled;
};
