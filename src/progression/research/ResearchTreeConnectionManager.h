#pragma once

#include <QStringList>

#include "platform/scene/Component.h"
#include "progression/research/ResearchTaskData.h"

class QuestButton;
class ResearchLineConnector;

/// Builds the research tree's buttons and the lines between them from the authored layout. The lines alone
/// decide the order of research: any one claimed task with a line into a task opens it.
class ResearchTreeConnectionManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Where a task stands on its tab, and which tasks open it.
    struct Place {
        QString task;
        int row = 0;
        int column = 0;
        QStringList after;

        JSON_FIELDS(task, row, column, after)
    };

    /// What the buttons of the residential, the commercial and the industrial tab are put on.
    SCENE_LIST(SceneObject, m_TabPanels)

    static inline QPointer<ResearchTreeConnectionManager> m_Instance;

    static QList<Place> LoadLayout();
    /// The index of a task's tab; a task without one goes with the first.
    static int TabOf(const ResearchTaskData& task);

    bool AreRequirementsMet(const QString& researchTaskID) const;
    QStringList GetResearchTasksConnecting_TO_ThisTask(const QString& targetID) const;
    QuestButton* GetResearchTaskButton(const QString& taskID) const;
    /// Always the first in the order of the layout; none when nothing can be started.
    QuestButton* GetRandomButtonReadyForResearch() const;
    void CenterOnTaskButton(const QString& taskID, bool instant) const;
    /// Refreshes the buttons of the tasks that this one opens.
    void UpdateResearchTaskButtonByID(const QString& taskID) const;

    const QList<QuestButton*>& GetAllResearchTaskButtons() const { return m_MasterResearchTaskButtonList; }
    const QList<ResearchLineConnector*>& GetAllTaskConnectionLines() const { return m_MasterLineList; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void AddButton(const Place& place);
    void ConnectButtons(const QString& fromID, const QString& toID);

    // Both are children of the screen and live as long as this component.
    QList<QuestButton*> m_MasterResearchTaskButtonList;
    QList<ResearchLineConnector*> m_MasterLineList;
};
