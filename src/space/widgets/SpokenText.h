#pragma once

#include "accessibility/Ormlyn_BaseElement.h"

namespace space {

/// Sets what the screen reader says for a widget, or for the object of a component.
inline void SetSpokenText(const QObject* widget, const QString& text) {
    SceneObject::Of(widget)->GetComponent<Ormlyn_BaseElement>()->SetCustomText(text);
}

}  // namespace space
