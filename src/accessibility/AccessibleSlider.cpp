/*
 * Reads a slider's value and moves it by increments, with the thumb pressed from OnInteract to
 * OnInteractEnd. An abort puts back the value noted at the start, then ends in the same way.
 */
#include "accessibility/AccessibleSlider.h"

#include "platform/text/NumberFormat.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

bool AccessibleSlider::IsInteractable() const {
    const Slider* slider = Control<Slider>();
    return slider && slider->IsInteractable() && slider->isEnabled();
}

QString AccessibleSlider::GetCurrentValueAsText() const {
    const Slider* slider = Control<Slider>();
    if (m_ValueLabel || !slider) {
        return m_ValueLabel ? m_ValueLabel->VisibleText() : QString();
    }
    const QString pattern = m_WholeNumbersOnly ? "0" : "0.##";
    // As a percentage, a value of 0.25 is read as "25%".
    return m_ReadPercentages ? NumberFormat::Format(slider->Value() * 100, pattern) + '%'
                             : NumberFormat::Format(slider->Value(), pattern);
}

bool AccessibleSlider::ModifySliderValue(float change) {
    auto* slider = Control<Slider>();
    const float before = slider->Value();
    // A slider that snaps would fall back from anything less than one of its own steps.
    const float smallest = slider->steps > 1 ? 1.0f / static_cast<float>(slider->steps - 1) : 0;
    // With 5 steps the smallest move is 1 / 4 = 0.25, so an increment of 5 percent, 0.05, is
    // raised to 0.25. The size is worked out without its sign, which copysign gives back.
    const float size = std::max(std::abs(m_IncrementInPercent ? change / 100 : change), smallest);
    slider->SetValue(before + std::copysign(size, change));
    // Compared with what the slider took, so a change it didn't accept reports false.
    return slider->Value() != before;
}

void AccessibleSlider::OnInteract() {
    m_ValueAtStart = Control<Slider>()->Value();
    Control<Slider>()->Object()->Send("OnPress", true);
}

void AccessibleSlider::OnInteractEnd() {
    Control<Slider>()->Object()->Send("OnPress", false);
}

void AccessibleSlider::OnInteractAbort() {
    Control<Slider>()->SetValue(m_ValueAtStart);
    OnInteractEnd();
}
