/*
 * Builds the tree once from the layout file and afterwards answers questions from what it built.
 * Buttons are made first, then a line for each prerequisite; from then on the two lists are the
 * record of the tree, and lookups walk them from the start. Whether a task is open is worked out
 * from the lines, with ResearchManager telling which tasks are claimed. A layout entry that cannot
 * be used is reported and left out, so the rest of the tree still appears.
 */
#include "progression/research/ResearchTreeConnectionManager.h"

#include "platform/scene/Scene.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"
#include "progression/research/QuestButton.h"
#include "progression/research/ResearchLineConnector.h"
#include "progression/research/ResearchManager.h"
#include "ui/ScreenSystem.h"
#include "ui/behaviours/UICenterOnClick.h"

namespace {

const Log LOG("Research Tree");
const QString LAYOUT_FILE = "data/ResearchTree/Layout.json";
const QString LINE_TEMPLATE = "UIElements/QuestTree/ResearchTaskConnectionLine";

}  // namespace

QList<ResearchTreeConnectionManager::Place> ResearchTreeConnectionManager::LoadLayout() {
    return Content::Load<QList<Place>>(LAYOUT_FILE);
}

// Categories 0 and 1 both give tab 0, 2 gives tab 1 and 3 gives tab 2. The result is used as an
// index into m_TabPanels, so a further category needs a panel of its own.
int ResearchTreeConnectionManager::TabOf(const ResearchTaskData& task) {
    return std::max(0, static_cast<int>(task.m_TaskCategory) - 1);
}

void ResearchTreeConnectionManager::OnCreate() {
    if (m_Instance) {
        RemoveComponent();
        return;
    }
    m_Instance = this;
    const QList<Place> layout = LoadLayout();
    for (const Place& place : layout) {
        AddButton(place);
    }
    // Only now do the buttons exist, so a prerequisite may stand later in the layout than the task
    // it opens.
    for (const Place& place : layout) {
        for (const QString& prerequisite : place.after) {
            ConnectButtons(prerequisite, place.task);
        }
    }
    // This waits for the lines, because AreRequirementsMet takes a task without incoming lines for
    // an open one.
    for (QuestButton* button : std::as_const(m_MasterResearchTaskButtonList)) {
        button->UpdateTaskDetails();
    }
}

void ResearchTreeConnectionManager::OnDestroy() {
    // A duplicate that OnCreate removed must leave the registered instance in place.
    if (m_Instance == this) {
        m_Instance.clear();
    }
}

void ResearchTreeConnectionManager::AddButton(const Place& place) {
    const ResearchTaskData* task = ResearchManager::instance->GetResearchTaskDataForID(place.task, false);
    // The first placement of a task wins; a second button would never be found by its ID.
    if (!task || GetResearchTaskButton(place.task)) {
        Content::ReportFault(LAYOUT_FILE, "task: '" + place.task + "' is unknown or placed twice");
        return;
    }
    auto* button = Scene::Instantiate<QuestButton>(
        ScreenSystem::GetTaskButtongPrefab(), m_TabPanels[TabOf(*task)],
        {{"objectName", place.task}, {"row", place.row}, {"column", place.column}});
    button->m_ResearchTask = task;
    m_MasterResearchTaskButtonList.append(button);
}

void ResearchTreeConnectionManager::ConnectButtons(const QString& fromID, const QString& toID) {
    const QuestButton* from = GetResearchTaskButton(fromID);
    const QuestButton* to = GetResearchTaskButton(toID);
    // Both ends must share a panel, because the line is created under it. A refused line takes its
    // requirement with it: a task whose single line is refused counts as having none.
    if (!from || !to || from->Object()->Parent() != to->Object()->Parent()) {
        Content::ReportFault(LAYOUT_FILE, "after: '" + fromID + "' and '" + toID + "' are not on one tab");
        return;
    }
    m_MasterLineList.append(Scene::Instantiate<ResearchLineConnector>(
        LINE_TEMPLATE, from->Object()->Parent(),
        {{"from", QVariant::fromValue(from->parent())}, {"to", QVariant::fromValue(to->parent())}}));
}

bool ResearchTreeConnectionManager::AreRequirementsMet(const QString& researchTaskID) const {
    // An empty ID would find no lines and pass for a task without requirements.
    if (researchTaskID.isEmpty()) {
        return false;
    }
    const QStringList incoming = GetResearchTasksConnecting_TO_ThisTask(researchTaskID);
    return incoming.isEmpty() ||
           std::ranges::any_of(incoming, ResearchManager::IsResearchTaskCompletedAndClaimed);
}

QStringList ResearchTreeConnectionManager::GetResearchTasksConnecting_TO_ThisTask(
    const QString& targetID) const {
    QStringList incoming;
    for (const ResearchLineConnector* line : m_MasterLineList) {
        if (line->m_ToButton->GetResearchTaskID() == targetID) {
            incoming << line->m_FromButton->GetResearchTaskID();
        }
    }
    return incoming;
}

QuestButton* ResearchTreeConnectionManager::GetResearchTaskButton(const QString& taskID) const {
    const auto found =
        std::ranges::find(m_MasterResearchTaskButtonList, taskID, &QuestButton::GetResearchTaskID);
    return found == m_MasterResearchTaskButtonList.end() ? nullptr : *found;
}

QuestButton* ResearchTreeConnectionManager::GetRandomButtonReadyForResearch() const {
    for (QuestButton* button : m_MasterResearchTaskButtonList) {
        if (ResearchManager::GetTaskState(button->m_ResearchTask) ==
            ResearchManager::ETaskState::ReadyToResearch) {
            return button;
        }
    }
    LOG.Warning("Couldn't find a research task, sorry");
    return nullptr;
}

void ResearchTreeConnectionManager::CenterOnTaskButton(const QString& taskID, bool instant) const {
    if (const QuestButton* button = GetResearchTaskButton(taskID)) {
        button->m_CenterOnClickHelper->CenterNow(instant);
    }
}

// Goes one step along the lines; the button of the given task itself is not refreshed.
void ResearchTreeConnectionManager::UpdateResearchTaskButtonByID(const QString& taskID) const {
    for (const ResearchLineConnector* line : m_MasterLineList) {
        if (line->m_FromButton->GetResearchTaskID() == taskID) {
            line->m_ToButton->UpdateTaskDetails();
        }
    }
}
