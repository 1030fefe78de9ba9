#pragma once

#include "foundation/types/PlanetTypes.h"
#include "platform/scene/Component.h"

class BoostBar;
class Button;
class Label;
class Toggle;
class Tween;

/// The choice of a planet boost for a free slot. It is paid for by watching an advert.
class BoostSelectionPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(BoostBar, m_BoostBar)
    SCENE_REF(Tween, m_BackgroundTween)
    /// In the order of `PLANET_BOOSTS`.
    SCENE_LIST(Toggle, m_BoostButtons)
    SCENE_REF(Label, m_BoostDescription)
    SCENE_REF(Label, m_BoostDuration)
    SCENE_REF(Button, m_WatchAdButton)

    static inline QPointer<BoostSelectionPanel> Instance;

    static void ShowBoostSelection(bool bShow, int slotIndex = -1);
    Q_INVOKABLE void SelectBoost(int buttonIndex);
    Q_INVOKABLE void OnWatchAdButton();
    Q_INVOKABLE void OnCancelButton() { ShowBoostSelection(false); }

protected:
    void OnCreate() override { Instance = this; }

private:
    void Open(int slotIndex);
    void StartBoost(int slotIndex, EPlanetBoostType boost);

    EPlanetBoostType m_CurrentBoostSelection = EPlanetBoostType::None;
    int m_SlotIndex = -1;
};
