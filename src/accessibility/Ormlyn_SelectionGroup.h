#pragma once

#include <QQuickItem>

#include "platform/scene/Component.h"

/// Tells everything below its object whether the reader's focus is in there, with the message
/// "Accessibility_Selected". A move within the group is no change.
class Ormlyn_SelectionGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An element of the group gained or lost the focus.
    void NoteFocus(bool hasFocus) { m_HasFocus = hasFocus; }

private:
    void OnFrame() override {
        if (std::exchange(m_Selected, m_HasFocus) != m_HasFocus) {
            Object()->Broadcast("Accessibility_Selected", m_Selected);
        }
    }

    void OnDisable() override {
        m_Selected = m_HasFocus = false;
        for (QObject* part : Object()->GetComponentsInChildren<QQuickItem>()) {
            SceneObject::Of(part)->Send("Accessibility_Selected", false);
        }
    }

    bool m_HasFocus = false;
    bool m_Selected = false;
};
