#include "accessibility/AccessibleToggle.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/widgets/Toggle.h"

bool AccessibleToggle::IsChecked() const {
    const Toggle* toggle = Control<Toggle>();
    return toggle && toggle->IsChecked();
}

void AccessibleToggle::SetToggleState(bool state) {
    if (auto* toggle = Control<Toggle>()) {
        toggle->SetChecked(state);
    }
}

QString AccessibleToggle::GetCurrentValueAsText() const {
    if (!m_UseCustomOnOff) {
        return Ormlyn_AccessibilityManager::Localize_Internal(IsChecked() ? "Checkbox_Checked"
                                                                          : "Checkbox_NotChecked");
    }
    const QString& text = IsChecked() ? m_CustomOn : m_CustomOff;
    return m_CustomHintsAreLocalizationKeys ? Ormlyn_AccessibilityManager::Localize(text) : text;
}

QString AccessibleToggle::GetCurrentValueAsAudio() const {
    return !m_UseCustomOnOff ? QString() : IsChecked() ? m_CustomOnAudio : m_CustomOffAudio;
}
