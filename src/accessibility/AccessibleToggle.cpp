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
    if (m_IsChoice) {
        return ChoiceText();
    }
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

/// "tab 2 of 3, selected" in a row of tabs, "2 of 11" in a list of choices: its place among the choices
/// beside it that are shown.
QString AccessibleToggle::ChoiceText() const {
    const SceneObject* self = GetTargetGameObject();
    const SceneObject* row = self->Parent();
    int place = 0;
    int count = 0;
    for (const SceneObject* each : row ? row->Children() : std::vector<SceneObject*>{}) {
        const auto* choice = each->GetComponentInChildren<AccessibleToggle>();
        if (choice && choice->m_IsChoice && each->IsActiveInHierarchy()) {
            ++count;
            place = each == self ? count : place;
        }
    }
    QString text =
        Ormlyn_AccessibilityManager::Localize_Internal(m_IsInList ? "DropdownItemIndex" : "Tab_Position")
            .replace("XX", QString::number(place))
            .replace("YY", QString::number(count));
    if (IsChecked()) {
        text += ", " + Ormlyn_AccessibilityManager::Localize_Internal("Tab_Selected");
    }
    return text;
}
