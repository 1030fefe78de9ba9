/*
 * Keeps a list of all living toggles, through which one that is switched on finds and switches off
 * the checked one of its group.
 */
#include "platform/widgets/Toggle.h"

Toggle::Toggle(QQuickItem* parent) : Button(parent) {
    s_All.push_back(this);
}

Toggle::~Toggle() {
    std::erase(s_All, this);
}

void Toggle::Activate() {
    // In a group a click always asks for "on", so clicking the checked toggle changes nothing.
    SetChecked(!m_IsChecked || !group.isEmpty());
}

void Toggle::Change(bool checked, bool notify) {
    if (checked == m_IsChecked) {
        return;
    }
    if (checked && !group.isEmpty()) {
        const auto other = std::ranges::find_if(
            s_All, [this](const Toggle* toggle) { return toggle->m_IsChecked && toggle->group == group; });
        // The other goes off first, so two are never on together and its signals come before this
        // one's.
        if (other != s_All.end()) {
            (*other)->Change(false, notify);
        }
    }
    m_IsChecked = checked;
    Q_EMIT checkedChanged();
    if (notify) {
        Q_EMIT toggled(checked);
    }
}
