/*
 * Walks through a collection's tutorials one at a time and records in m_RunData how far the player
 * has come. StartOrResumeTutorials loads that record and picks up a running tutorial; after that,
 * game events and a countdown in OnFrame decide what starts, ends or resets. PlayStep creates a
 * StepRun whose completion callback plays the following step, until none is left and
 * OnTutorialComplete closes the tutorial. Changes of progress mostly just set m_NeedsSaving, and
 * the next frame writes them together.
 */
#include "tutorials/timeline/TutorialTimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FrameClock.h"
#include "platform/text/Content.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialLog.h"
#include "tutorials/timeline/StepRun.h"

std::shared_ptr<TutorialsCollection> TutorialsCollection::Load(const QString& contentPath) {
    return std::make_shared<TutorialsCollection>(Content::Load<TutorialsCollection>(contentPath));
}

// Gives null for an index outside the timeline, such as -1 before the first tutorial or one past
// the last. The wide index type lets NextEntry add 1 to any stored int without overflow.
const TimelineEntry* TutorialTimelinePlayer::EntryAt(qint64 index) const {
    const QList<TimelineEntry>& timeline = m_TimelineToPlay->m_Timeline;
    return index >= 0 && index < timeline.size() ? &timeline[index] : nullptr;
}

// Null between tutorials, although m_LastTimelineIndex still points at the one that ran last.
const TimelineEntry* TutorialTimelinePlayer::RunningEntry() const {
    return m_RunData.m_TutorialActive ? EntryAt(m_RunData.m_LastTimelineIndex) : nullptr;
}

int TutorialTimelinePlayer::IndexOf(const QString& name) const {
    const QList<TimelineEntry>& timeline = m_TimelineToPlay->m_Timeline;
    const auto found = std::ranges::find(timeline, name, &TimelineEntry::m_TutorialName);
    return found != timeline.end() ? static_cast<int>(found - timeline.begin()) : -1;
}

// With 3 as the last index, tutorials 0 to 2 are done, and 3 is done once it no longer runs. An
// unknown name is not done.
bool TutorialTimelinePlayer::IsTutorialDone(const QString& name) const {
    const int index = IndexOf(name);
    return index >= 0 && (index < m_RunData.m_LastTimelineIndex ||
                          (index == m_RunData.m_LastTimelineIndex && !m_RunData.m_TutorialActive));
}

bool TutorialTimelinePlayer::IsPreviousTutorialActive(const QString& name) const {
    // An unknown name has index -1 and cannot match, because a running entry makes the right side
    // at least 1.
    return RunningEntry() && IndexOf(name) == m_RunData.m_LastTimelineIndex + 1;
}

QString TutorialTimelinePlayer::GetCurrentTutorialName() const {
    return RunningEntry() ? RunningEntry()->m_TutorialName : "No Active Tutorial";
}

// The span looks into the collection and owns nothing, so it must not outlive it. At step 2 of a
// tutorial with five steps it holds steps 2, 3 and 4. The bounds are checked first because subspan
// has no defined result for an offset past the end.
std::span<const TutorialStep> TutorialTimelinePlayer::StepsAhead() const {
    const TimelineEntry* running = RunningEntry();
    const qsizetype index = m_RunData.m_ActiveTutorialStep;
    if (!m_Step || !running || index < 0 || index >= running->m_TutorialSteps.size()) {
        return {};
    }
    return std::span(running->m_TutorialSteps).subspan(static_cast<size_t>(index));
}

void TutorialTimelinePlayer::StartOrResumeTutorials() {
    TIMELINE_LOG.Info("Start/Resume Tutorial " + m_TimelineToPlay->m_UniqueID);
    LoadTutorialData();
    if (RunningEntry()) {
        TIMELINE_LOG.Info(QString("Resuming tutorial %1 at step %2")
                              .arg(GetCurrentTutorialName())
                              .arg(m_RunData.m_ActiveTutorialStep));
        // A stored -1 means that no step had begun, so the tutorial starts with its first. A
        // number past the last step is passed on as it is, and PlayStep then completes the
        // tutorial.
        const int stored = std::max(m_RunData.m_ActiveTutorialStep, 0);
        if (stored >= RunningEntry()->m_TutorialSteps.size()) {
            TIMELINE_LOG.Warning(
                "PlayNextStep called, but there are no more steps. Marking tutorial as complete.");
        }
        PlayStep(stored, true);
    } else if (std::exchange(m_RunData.m_TutorialActive, false)) {
        TIMELINE_LOG.Error("Cannot resume active tutorial, tutorial index is out of bounds. Index: " +
                           QString::number(m_RunData.m_LastTimelineIndex));
        m_NeedsSaving = true;
    }
}

void TutorialTimelinePlayer::LoadTutorialData() {
    const QString& id = m_TimelineToPlay->m_UniqueID;
    const QString text = Pellarin::LoadTutorialDataFromDisk(id);
    const std::optional<Json> json = ParseJson(text);
    // What can be read of damaged progress is kept, held to the timeline, so that the lessons go on from
    // where they were rather than from the first, or never again.
    m_RunData = {};
    const bool isRead = json && FromJson(*json, m_RunData);
    // Called on its own line so that it runs even if reading failed and the values are only partly
    // filled.
    const bool isHeld = HoldToTimeline();
    // Empty text is a player without stored progress and not reported as damage; the defaults then
    // stand.
    if (!text.isEmpty() && (!isRead || !isHeld)) {
        TIMELINE_LOG.Warning(
            QString("The stored progress of %1 is damaged; it goes on at lesson %2, step %3.")
                .arg(id)
                .arg(m_RunData.m_LastTimelineIndex)
                .arg(m_RunData.m_ActiveTutorialStep));
        Pellarin::ReportDamagedTutorialData(id, text);
        m_NeedsSaving = true;
    }
}

// The copy is compared at the end to tell whether anything had to change. With four tutorials, a
// stored index of 9 marked active becomes index 3 and inactive, and the result is false. The
// active flag has to be settled before the index is clamped, or the last tutorial would seem to be
// running. An empty timeline gives -1 for both bounds, which leaves nothing running. The step has
// no upper bound here, since PlayStep deals with one that is too high.
bool TutorialTimelinePlayer::HoldToTimeline() {
    TutorialLoadSaveData& run = m_RunData;
    const auto last = static_cast<int>(m_TimelineToPlay->m_Timeline.size()) - 1;
    const TutorialLoadSaveData read = run;
    // An index past the list stands for all lessons done.
    run.m_TutorialActive =
        run.m_TutorialActive && run.m_LastTimelineIndex >= 0 && run.m_LastTimelineIndex <= last;
    run.m_LastTimelineIndex = std::clamp(run.m_LastTimelineIndex, -1, last);
    run.m_ActiveTutorialStep = std::max(run.m_ActiveTutorialStep, -1);
    // An infinite countdown would never run out. NaN is unequal to everything, so the comparison
    // below notices its replacement too.
    if (!std::isfinite(run.m_AutoStartNextTutorialInSec)) {
        run.m_AutoStartNextTutorialInSec = -1;
    }
    return run.m_LastTimelineIndex == read.m_LastTimelineIndex &&
           run.m_TutorialActive == read.m_TutorialActive &&
           run.m_ActiveTutorialStep == read.m_ActiveTutorialStep &&
           run.m_AutoStartNextTutorialInSec == read.m_AutoStartNextTutorialInSec;
}

// Writes whether or not the flag is set. The countdown changes every frame without raising it, so
// its remaining time reaches the disk with the next save for another reason, or on losing focus
// and quitting.
void TutorialTimelinePlayer::SaveTutorialData() {
    m_NeedsSaving = false;
    Pellarin::SaveTutorialDataToDisk(m_TimelineToPlay->m_UniqueID, JsonText(ToJson(m_RunData)));
}

void TutorialTimelinePlayer::OnPause(bool paused) {
    OnFocus(!paused);
}

void TutorialTimelinePlayer::OnFocus(bool focused) {
    if (!focused) {
        SaveTutorialData();
    }
}

void TutorialTimelinePlayer::OnQuit() {
    SaveTutorialData();
}

void TutorialTimelinePlayer::OnFrame() {
    // Saving comes first, so all changes since the last frame cost one write; those made further
    // down wait for the next frame.
    if (m_NeedsSaving) {
        SaveTutorialData();
    }
    if (m_Step) {
        m_Step->UpdateStep(FrameClock::Delta());
    }
    float& countdown = m_RunData.m_AutoStartNextTutorialInSec;
    // Time is taken off only while the countdown is above 0, so -1 and 0 stay at rest. With 2
    // seconds and 0.5 per frame, the tutorial starts in the fourth frame.
    if (countdown > 0 && (countdown -= FrameClock::Delta()) <= 0) {
        StartNextTutorial();
    }
}

// A running tutorial tests its end first, then its reset, and only then does the step see the
// event, so one event has one of these effects.
void TutorialTimelinePlayer::OnReceiveGamePlayEvent(const QString& name, const QVariantList& arguments) {
    if (!m_TimelineToPlay->m_GamePlayEvents.contains(name)) {
        TIMELINE_LOG.Warning("Received unknown gameplay event " + name +
                             ". Please add this event to the list of valid gameplay events.");
        return;
    }
    if (const TimelineEntry* running = RunningEntry()) {
        if (running->m_EndConditions.TriggerEvent.DoesEventMatch(name, arguments)) {
            InstantFinishCurrentTutorial();
        } else if (running->m_ResetConditions.TriggerEvent.DoesEventMatch(name, arguments)) {
            ResetCurrentTutorial();
        } else if (m_Step) {
            m_Step->OnReceiveGamePlayEvent(name, arguments);
        }
    }
    // Looked up only now, after the event has had its effect above: the event that ends one
    // tutorial may also start the next, and after a reset without restart the next one is the same
    // tutorial again.
    const TimelineEntry* next = m_RunData.m_TutorialActive ? nullptr : NextEntry();
    if (next && next->m_StartConditions.TriggerEvent.DoesEventMatch(name, arguments) &&
        next->m_StartConditions.AreValueConditionsMet()) {
        TIMELINE_LOG.Info("Event " + name + " received. Tutorial will be triggered.");
        StartNextTutorial();
    }
}

void TutorialTimelinePlayer::StartNextTutorial() {
    // Cleared whichever way the start came about, so a countdown still running cannot start a
    // further tutorial after an event has started this one.
    m_RunData.m_AutoStartNextTutorialInSec = -1;
    if (m_RunData.m_TutorialActive) {
        TIMELINE_LOG.Warning("Can't start next tutorial, because there is one currently active");
    } else if (NextEntry()) {
        ++m_RunData.m_LastTimelineIndex;
        m_RunData.m_TutorialActive = true;
        TIMELINE_LOG.Info("Starting tutorial " + GetCurrentTutorialName());
        PlayStep(0);
    }
}

// Needs a running entry. With three steps the callbacks lead through 0, 1 and 2, and index 3
// completes the tutorial; one without steps completes at once.
void TutorialTimelinePlayer::PlayStep(int index, bool resumed) {
    const QList<TutorialStep>& steps = RunningEntry()->m_TutorialSteps;
    if (index >= steps.size()) {
        OnTutorialComplete();
        return;
    }
    TIMELINE_LOG.Info(QString("Playing tutorial step %1 %2").arg(index).arg(steps[index].m_StepName));
    m_RunData.m_ActiveTutorialStep = index;
    // Only a resumed step keeps the stored flag. The steps after it come through the callback with
    // resumed false, so their pages are shown.
    m_RunData.m_StepPagesRead = resumed && m_RunData.m_StepPagesRead;
    m_NeedsSaving = true;
    m_Step = std::make_shared<StepRun>(steps[index], Guarded(this, [this, index] { PlayStep(index + 1); }));
    m_Step->OnPagesRead(Guarded(this, [this] {
        m_RunData.m_StepPagesRead = true;
        m_NeedsSaving = true;
    }));
    if (m_RunData.m_StepPagesRead) {
        m_Step->SkipPages();
    }
    // Comes last because the game may answer the start events within this call: m_Step must
    // already be the new run to receive the answer, and its callbacks must be in place. The call
    // may also have replaced m_Step by the time it returns.
    m_Step->PlayStep();
}

void TutorialTimelinePlayer::OnTutorialComplete() {
    // Logged while the tutorial still counts as running, since its name cannot be found
    // afterwards. The index stays where it is, which makes the tutorial done and the following one
    // next.
    TIMELINE_LOG.Info("Tutorial Complete: " + GetCurrentTutorialName());
    m_Step.reset();
    m_RunData.m_TutorialActive = false;
    m_NeedsSaving = true;
    if (const TimelineEntry* next = NextEntry(); next && next->m_AutoStartXXSecAfterPrevious >= 0) {
        m_RunData.m_AutoStartNextTutorialInSec = next->m_AutoStartXXSecAfterPrevious;
    }
}

void TutorialTimelinePlayer::InstantFinishCurrentTutorial() {
    const std::shared_ptr<StepRun> step = m_Step;
    // The tutorial is closed before the step sends its completion events. Their answer may start
    // the next tutorial, and closing afterwards would wipe that one out. The local pointer keeps
    // the step alive meanwhile.
    OnTutorialComplete();
    if (step) {
        step->InstantFinishStep();
    }
}

void TutorialTimelinePlayer::ResetCurrentTutorial() {
    TIMELINE_LOG.Info("Resetting tutorial " + GetCurrentTutorialName());
    // Read before stopping, after which there is no running entry to ask.
    const bool restarts = RunningEntry()->m_RestartOnReset;
    StopCurrentTutorial();
    // One step back makes the same tutorial the next one: from index 2 to 1, and StartNextTutorial
    // raises it to 2 again.
    --m_RunData.m_LastTimelineIndex;
    if (restarts) {
        StartNextTutorial();
    }
}

// Does nothing when no step plays. The progress is cleared before the step is aborted, so anything
// that reacts to the abort already finds no tutorial running.
void TutorialTimelinePlayer::StopCurrentTutorial() {
    if (const std::shared_ptr<StepRun> step = std::exchange(m_Step, nullptr)) {
        TIMELINE_LOG.Info(QString("ABORTING tutorial step %1").arg(m_RunData.m_ActiveTutorialStep));
        m_RunData.m_TutorialActive = false;
        m_RunData.m_ActiveTutorialStep = -1;
        m_NeedsSaving = true;
        step->AbortStep();
    }
}

void TutorialTimelinePlayer::SetTutorialByName(const QString& name, bool autoStart) {
    if (!HasTutorialWithName(name)) {
        TIMELINE_LOG.Warning("Cannot start tutorial with name '" + name +
                             "', because no such tutorial exists on this timeline.");
        return;
    }
    // The next tutorial is the one after the last index, so the index goes just before the named
    // one. For the first tutorial that is -1, as with fresh progress.
    m_RunData.m_LastTimelineIndex = IndexOf(name) - 1;
    if (autoStart) {
        StartNextTutorial();
    }
}
