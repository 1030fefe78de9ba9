#pragma once

#include <memory>

#include "tutorials/timeline/TutorialStep.h"

/// One tutorial of a timeline, with what starts, ends and resets it.
struct TimelineEntry {
    QString m_TutorialName = "Name not Set";
    /// Only a delay above 0 starts it.
    float m_AutoStartXXSecAfterPrevious = -1;
    /// The values are tested only at the moment of the event.
    TriggerConditions m_StartConditions;
    // Of these two only the events count.
    TriggerConditions m_EndConditions;
    TriggerConditions m_ResetConditions;
    bool m_RestartOnReset = false;
    QList<TutorialStep> m_TutorialSteps;

    JSON_FIELDS(m_TutorialName, m_AutoStartXXSecAfterPrevious, m_StartConditions, m_EndConditions,
                m_ResetConditions, m_RestartOnReset, m_TutorialSteps)
};

/// The timeline tutorials of one tutorial version, in the order in which they play. Only the next one can
/// start.
struct TutorialsCollection {
    static std::shared_ptr<TutorialsCollection> Load(const QString& contentPath);

    /// The key of the stored progress.
    QString m_UniqueID;
    /// The names of the events that the timeline listens to.
    QStringList m_GamePlayEvents;
    QList<TimelineEntry> m_Timeline;

    JSON_FIELDS(m_UniqueID, m_GamePlayEvents, m_Timeline)
};
