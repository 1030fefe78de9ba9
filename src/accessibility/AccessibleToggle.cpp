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
    if (IsChoice()) {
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

bool AccessibleToggle::IsChoice() const {
    if (m_IsChoice || m_IsInList) {
        return true;
    }
    const Toggle* toggle = Control<Toggle>();
    return !m_UseCustomOnOff && toggle && !toggle->group.isEmpty();
}

/// "tab 2 of 3, selected" in a row of tabs, "2 of 11" in a list, "choice 2 of 5, chosen" among the other
/// toggles of its group: its place among those beside it that are shown and read, so not an empty slot.
/// Toggles of one group exclude each other, so each is one choice of several, never on or off.
QString AccessibleToggle::ChoiceText() const {
    const SceneObject* self = GetTargetGameObject();
    const Toggle* own = Control<Toggle>();
    const QString group = own ? own->group : QString();
    const SceneObject* row = self->Parent();
    int place = 0;
    int count = 0;
    for (const SceneObject* each : row ? row->Children() : std::vector<SceneObject*>{}) {
        const auto* choice = each->GetComponentInChildren<AccessibleToggle>();
        const Toggle* toggle = choice ? choice->Control<Toggle>() : nullptr;
        const bool sameGroup =
            group.isEmpty() ? choice && choice->m_IsChoice : toggle && toggle->group == group;
        if (sameGroup && choice->IsChoice() && choice->IsEnabled() && each->IsActiveInHierarchy()) {
            ++count;
            place = each == self ? count : place;
        }
    }
    const bool tab = m_IsChoice && !m_IsInList;
    const char* position = m_IsInList ? "DropdownItemIndex" : tab ? "Tab_Position" : "Choice_Position";
    QString text = Ormlyn_AccessibilityManager::Localize_Internal(position)
                       .replace("XX", QString::number(place))
                       .replace("YY", QString::number(count));
    if (IsChecked()) {
        text += ", " + Ormlyn_AccessibilityManager::Localize_Internal(tab || m_IsInList ? "Tab_Selected"
                                                                                        : "Choice_Chosen");
    }
    return text;
}
