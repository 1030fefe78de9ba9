#pragma once

#include "platform/scene/Component.h"

class UICenterOnClick;
struct ResearchTaskData;

/// The button of one task in the research tree.
class QuestButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(UICenterOnClick, m_CenterOnClickHelper)

    QString GetResearchTaskID() const;
};
