/*
 * Turns an activation by the reader into the messages of a tap, and passes the button's state and
 * highlight through.
 */
#include "accessibility/AccessibleButton.h"

#include "platform/widgets/Button.h"

bool AccessibleButton::IsInteractable() const {
    const Button* button = Control<Button>();
    return button && button->IsInteractable() && button->isEnabled();
}

void AccessibleButton::OnInteract() {
    const QPointer<SceneObject> object = SceneObject::Of(Control<Button>());
    // Press, release and click, in that order. A handler may destroy the button, so the object is
    // checked before each message.
    for (const auto& [message, argument] :
         {std::pair{"OnPress", true}, {"OnPress", false}, {"OnClick", false}}) {
        if (object) {
            object->Send(message, argument);
        }
    }
}

void AccessibleButton::OnHoverHighlight(bool enable) {
    if (auto* button = Control<Button>()) {
        button->SetHighlighted(enable);
    }
}
