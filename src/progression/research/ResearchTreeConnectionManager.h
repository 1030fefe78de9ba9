#pragma once

#include "platform/scene/Component.h"

class QuestButton;

/// The research tree's buttons and the lines between them, which alone decide the order of research.
class ResearchTreeConnectionManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<ResearchTreeConnectionManager> m_Instance;

    bool AreRequirementsMet(const QString& researchTaskID) const;
    QuestButton* GetResearchTaskButton(const QString& taskID) const;
    QuestButton* GetRandomButtonReadyForResearch() const;
    void CenterOnTaskButton(const QString& taskID, bool instant) const;
    void UpdateResearchTaskButtonByID(const QString& taskID) const;
};
