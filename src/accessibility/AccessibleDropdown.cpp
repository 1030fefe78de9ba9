/*
 * Reads and steps the options of a drop-down, counting from 1 for the reader where the widget
 * counts from 0.
 */
#include "accessibility/AccessibleDropdown.h"

#include "platform/widgets/DropDown.h"

int AccessibleDropdown::GetItemCount() const {
    const DropDown* list = Control<DropDown>();
    return list ? static_cast<int>(list->Items().size()) : 0;
}

int AccessibleDropdown::GetSelectedItemIndex() const {
    const DropDown* list = Control<DropDown>();
    return list ? list->Index() + 1 : 0;
}

QString AccessibleDropdown::GetCurrentValueAsText() const {
    return GetSelectedItemIndex() > 0 ? Control<DropDown>()->Value() : "Nothing selected";
}

QString AccessibleDropdown::GetCurrentValueAsAudio() const {
    return m_ValuesAsAudio.value(GetSelectedItemIndex() - 1);
}

bool AccessibleDropdown::Step(int step) {
    // With 4 options and the third selected, a step of 1 gives 3 - 1 + 1 = 3, the last index; one
    // more gives 4 and is refused. With nothing selected, a step of 1 gives index 0.
    const int index = GetSelectedItemIndex() - 1 + step;
    if (index < 0 || index >= GetItemCount()) {
        return false;
    }
    Control<DropDown>()->Select(index);
    return true;
}

void AccessibleDropdown::OnInteract() {
    m_PreviousSelectedIndex = Control<DropDown>()->Index();
    Control<DropDown>()->SetOpen(true);
}

void AccessibleDropdown::OnInteractEnd() {
    Control<DropDown>()->SetOpen(false);
}

void AccessibleDropdown::OnInteractAbort() {
    // Stepping selects at once, so the old option has to be put back.
    Control<DropDown>()->Select(m_PreviousSelectedIndex);
    OnInteractEnd();
}
