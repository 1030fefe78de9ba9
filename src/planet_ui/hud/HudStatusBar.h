#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;

/// The figures at the top of the planet screen. A label is rewritten only when its figure has changed.
class HudStatusBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_MoneyLabel)
    SCENE_REF(Label, m_MoneyIncomeLabel)
    SCENE_REF(Label, m_PopulationLabel)
    SCENE_REF(Label, m_PopulationPercentage)
    SCENE_REF(Label, m_PopulationIdle)
    SCENE_REF(Label, m_PlayerLevel)
    SCENE_REF(Label, m_VirtualCurrencyLabel)
    SCENE_REF(Button, m_TimeOrbButton)
    SCENE_REF(Label, m_TimeOrbTimerLabel)

    /// Catches up with the planet. With `holdRewards`, money and energy cells keep their old figures.
    void Refresh(bool holdRewards);
    void UpdateVirtualCurrencyDisplay();

    bool m_UpdateMoneyLabelNextFrame = true;
    bool m_UpdatePopulationLabelNextFrame = true;

protected:
    void OnCreate() override;

private:
    void ShowMoney();
    void ShowPopulation();
    void ShowTimeOrb();

    float m_UpdateTimeLabelsTimer = -1;
    std::optional<quint32> m_VirtualCurrencyLast;
};
