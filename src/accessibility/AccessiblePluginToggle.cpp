/*
 * Ties a toggle to the reader's on/off mode in both directions.
 */
#include "accessibility/AccessiblePluginToggle.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/widgets/Toggle.h"

void AccessiblePluginToggle::OnCreate() {
    for (auto* element : Object()->GetComponents<Ormlyn_BaseElement>()) {
        // Leaves this as the one enabled element on the object, so the toggle isn't offered twice.
        element->SetEnabled(element == this);
    }
    Ormlyn_AccessibilityManager::m_OnAccessibilityModeChanged.Subscribe(
        this, &AccessiblePluginToggle::SetToggleState);
    connect(Control<Toggle>(), &Toggle::toggled, this, [this](bool checked) {
        if (m_HandleActivation) {
            Ormlyn_AccessibilityManager::EnableAccessibility(checked);
        }
    });
}

void AccessiblePluginToggle::OnEnable() {
    AccessibleToggle::OnEnable();
    // The subscription reports only changes, so the present mode is fetched here.
    SetToggleState(Ormlyn_AccessibilityManager::IsEnabled());
}
