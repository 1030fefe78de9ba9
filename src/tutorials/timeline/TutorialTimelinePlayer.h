#pragma once

#include <memory>
#include <span>

#include "platform/scene/Component.h"
#include "tutorials/timeline/TutorialsCollection.h"

class StepRun;

/// Plays one collection: starts, ends and resets its tutorials as the game's events say, plays their steps in
/// turn, and keeps the progress.
class TutorialTimelinePlayer : public Component {
    Q_OBJECT

public:
    struct TutorialLoadSaveData {
        /// The running tutorial, or the last one that ran.
        int m_LastTimelineIndex = -1;
        bool m_TutorialActive = false;
        int m_ActiveTutorialStep = -1;
        /// Counts only while above 0.
        float m_AutoStartNextTutorialInSec = -1;
        /// The player has closed the pages of the active step, which its replay after a restart leaves out.
        bool m_StepPagesRead = false;

        JSON_FIELDS(m_LastTimelineIndex, m_TutorialActive, m_ActiveTutorialStep, m_AutoStartNextTutorialInSec,
                    m_StepPagesRead)
    };

    explicit TutorialTimelinePlayer(std::shared_ptr<const TutorialsCollection> collection)
        : m_TimelineToPlay(std::move(collection)) {}

    /// Loads the progress. A tutorial that was running replays its step from the beginning, except for pages
    /// that the player has closed.
    void StartOrResumeTutorials();
    void OnReceiveGamePlayEvent(const QString& name, const QVariantList& arguments);
    void StopCurrentTutorial();
    /// Makes the named tutorial the next one.
    void SetTutorialByName(const QString& name, bool autoStart);
    void SaveTutorialData();

    bool HasTutorialWithName(const QString& name) const { return IndexOf(name) >= 0; }
    bool IsTutorialDone(const QString& name) const;
    bool IsPreviousTutorialActive(const QString& name) const;
    QString GetCurrentTutorialName() const;
    const TutorialLoadSaveData& Progress() const { return m_RunData; }
    /// The step that plays and those that follow it in its tutorial; none while no step plays.
    std::span<const TutorialStep> StepsAhead() const;

protected:
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    const TimelineEntry* EntryAt(qint64 index) const;
    const TimelineEntry* RunningEntry() const;
    const TimelineEntry* NextEntry() const { return EntryAt(qint64{m_RunData.m_LastTimelineIndex} + 1); }
    int IndexOf(const QString& name) const;

    void LoadTutorialData();
    /// Brings read progress within the timeline; false if anything had to change.
    bool HoldToTimeline();
    void StartNextTutorial();
    /// A resumed step leaves out the pages that were read before.
    void PlayStep(int index, bool resumed = false);
    void InstantFinishCurrentTutorial();
    void ResetCurrentTutorial();
    void OnTutorialComplete();

    std::shared_ptr<const TutorialsCollection> m_TimelineToPlay;
    TutorialLoadSaveData m_RunData;
    std::shared_ptr<StepRun> m_Step;
    bool m_NeedsSaving = false;
};
