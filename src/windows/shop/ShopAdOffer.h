#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;

/// The shop's offer of energy cells for an advert. The wait before the next one starts with the press,
/// however the advert ends, and is kept in the save.
class ShopAdOffer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the backend pays for it.
    static constexpr int REWARD = 5;

    SCENE_FIELD(float, m_WaitTimeBetweenAds, 3600)
    SCENE_REF(Label, m_AmountLabel)
    SCENE_REF(Label, m_StateLabel)
    SCENE_REF(SceneObject, m_Hint)
    SCENE_REF(Button, m_WatchButton)

    void RecheckAdTimer();
    Q_INVOKABLE void WatchVideoForEnergyCells();

Q_SIGNALS:
    void watched();

private:
    void OnFrame() override;
    void OnFocus(bool focused) override;

    bool IsWaiting() const { return m_AdTimer > 0; }
    bool IsAvailable() const;
    void UpdateAdOfferDisplay();

    double m_AdTimer = 0;
};
