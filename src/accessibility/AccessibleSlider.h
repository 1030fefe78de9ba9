#pragma once

#include "accessibility/Ormlyn_BaseElement.h"

/// The screen reader's element for a slider. It holds the thumb from activation until the interaction ends.
class AccessibleSlider : public Ormlyn_BaseElement {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(bool, m_ReadPercentages, true)
    SCENE_FIELD(float, m_Increments, 5)
    SCENE_FIELD(bool, m_IncrementInPercent, true)
    SCENE_FIELD(bool, m_WholeNumbersOnly, true)
    /// A label that shows the value in its own terms, read instead of the percentage.
    SCENE_OPTIONAL_REF(Label, m_ValueLabel)

    AccessibleSlider() : Ormlyn_BaseElement(EUIElement::ESlider) {}

    bool IsInteractable() const override;
    QString GetCurrentValueAsText() const override;
    bool Increment() override { return ModifySliderValue(m_Increments); }
    bool Decrement() override { return ModifySliderValue(-m_Increments); }

private:
    bool ModifySliderValue(float change);

    void OnInteract() override;
    void OnInteractEnd() override;
    void OnInteractAbort() override;

    float m_ValueAtStart = 0;
};
