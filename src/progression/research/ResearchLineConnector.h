#pragma once

#include "platform/scene/Component.h"

class QuestButton;

/// The line from a research task to one that it opens. Its scene draws it between the two buttons.
class ResearchLineConnector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QuestButton, m_FromButton)
    SCENE_REF(QuestButton, m_ToButton)
    NOTIFYING_FIELD(bool, lit, Lit, false)

    /// The prerequisite has been claimed.
    bool IsConnectionEnabled() const;
    void RefreshArrowState() { SetLit(IsConnectionEnabled()); }
};
