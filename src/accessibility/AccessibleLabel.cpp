/*
 * Makes a label a stop for the reader only if it is active, has text that isn't blank and isn't
 * covered by an element further out.
 */
#include "accessibility/AccessibleLabel.h"

#include "accessibility/AccessibleUIGroupRoot.h"
#include "platform/widgets/Label.h"

bool AccessibleLabel::IsElementActive() const {
    return Ormlyn_BaseElement::IsElementActive() && (!m_NameLabel || m_NameLabel->IsActive()) &&
           !IsPartOfAnotherElement() && !GetTextToRead().trimmed().isEmpty();
}

bool AccessibleLabel::IsPartOfAnotherElement() const {
    const AccessibleUIGroupRoot* container = GetUIGroupContainer();
    return std::ranges::any_of(
        Object()->GetComponentsInParents<Ormlyn_BaseElement>(), [&](const Ormlyn_BaseElement* outer) {
            // The label's own object doesn't count, nor does an outer element that belongs to
            // another container.
            return outer->Object() != Object() && outer->GetUIGroupContainer() == container;
        });
}
