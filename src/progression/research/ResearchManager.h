#pragma once

#include <QSet>
#include <vector>

#include "foundation/types/ItemTypes.h"
#include "platform/scene/Component.h"
#include "progression/research/ResearchTaskData.h"

/// Owns the research tasks and runs one of them at a time on the trusted clock, also while the game is
/// closed. Claimed rewards live in memory, so it puts them into force again at every start.
struct ClockCorrection;

class ResearchManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ETaskState { None, Locked, ReadyToResearch, Running, ReadyToClaim, CompletedAndClaimed };
    Q_ENUM(ETaskState)

    static inline QPointer<ResearchManager> instance;

    /// Applies the claimed rewards that are not in force yet and restores the running task.
    void LoadResearchTasks();
    const std::vector<ResearchTaskData>& GetAllResearchTaskData() const { return m_AllResearchTaskData; }
    /// The tasks stay in place for as long as the manager lives.
    const ResearchTaskData* GetResearchTaskDataForID(const QString& taskID, bool errorMessage = true) const;
    /// None until the clock can be trusted, even if the record names a task.
    const ResearchTaskData* GetActiveResearchTaskData() const { return m_ActiveResearchTaskData; }

    /// Starts a task, dropping the progress of the one that ran. An empty id only stops.
    void PickActiveResearch(const QString& researchID);
    void ApplyResearchBoost(EITemType researchBoostItemType);
    /// Answers whether there was a task to complete.
    bool InstantCompleteActiveResearch();
    /// Works the progress out from the record and the clock, after the game was away.
    void QuickLoadActiveResearchTaskProgress();
    /// Records the task as done, applies its reward and ends the running task. Callers check the state first.
    void ClaimCompletedReseachTask(const QString& taskID);

    static bool HasActiveResearchTask();
    /// In seconds.
    static int GetActiveTaskProgress();
    static int GetActiveTaskRemainingTime();
    static bool IsActiveTaskReadyToClaim();
    static bool IsResearchTaskCompletedAndClaimed(const QString& taskID);
    static int GetNumberOfCompletedTasks();
    static int GetNumberOfAllResearchTaskData();
    /// Whether the space map offers the way to the research tree.
    static bool IsResearchTreeOpen();
    /// The tree view knows the prerequisites: while it is not shown, a task that could be started is Locked.
    static ETaskState GetTaskState(const ResearchTaskData* researchTask);
    static ETaskState GetTaskState(const QString& researchTaskID, bool errorMessage = true);
    /// In energy cells.
    static int CalculateBuyoutCost(int secondsRemaining);

    static void EnableDebugMode(bool bEnable);
    static void DEBUG_ResetAllResearch();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ApplyRewardsOnce(const ResearchTaskData& task);
    bool CheckCanBoost() const;
    void SetProgress(double seconds);
    void GenerateTimestamForActiveResearch();
    void RemoveActiveResearchTask();
    void OnClockCorrected(const ClockCorrection& correction);

    std::vector<ResearchTaskData> m_AllResearchTaskData;
    QSet<QString> m_RewardsInForce;
    const ResearchTaskData* m_ActiveResearchTaskData = nullptr;
    /// A double, because a float as large as a day can no longer count single frames.
    double m_ActiveResearchTaskTimer = 0;
    /// The running task was brought up to date across the start of a run of the clock that could not vouch
    /// for the time before it, and so lacks that time (or has too much of it) until network time tells.
    bool m_CaughtUpAcrossUnvouchedStart = false;
};
