/*
 * Keeps the state of components in line with that of their objects and runs the work of a frame.
 * Create, Refresh and Settle lead to RefreshOne, which alone raises OnEnable and OnDisable and,
 * through TakeSteps, keeps the step lists sorted by creation number for RunSteps to walk.
 * Callbacks may create, hide or destroy components in the middle of this, so work waits in lists
 * of QPointers that are taken out before they are walked. Step empties these queues at fixed
 * points of the frame and deletes doomed objects last, while DestroyNow acts at once.
 */
#include "platform/scene/Lifecycle.h"

#include <QQuickItem>
#include <algorithm>
#include <array>

#include "platform/scene/FrameClock.h"

Lifecycle& Lifecycle::Get() {
    static Lifecycle lifecycle;
    return lifecycle;
}

// Works in two passes: the whole batch hears OnCreate before this call enables the first of it, so
// OnEnable can count on neighbours that are set up. The batch is held in QPointers because an
// OnCreate may delete a later entry.
void Lifecycle::Create(const std::vector<Component*>& components) {
    const List created(components.begin(), components.end());
    for (const QPointer<Component>& component : created) {
        // The flag is set before OnCreate runs, so a component that turns up twice, or again in a
        // nested call, is skipped.
        if (!component || std::exchange(component->m_IsCreated, true)) {
            continue;
        }
        // Dead entries are swept out only when the list is full, before it would have to grow.
        if (m_All.size() == m_All.capacity()) {
            std::erase(m_All, nullptr);
        }
        m_All.push_back(component);
        // Numbers start at 1, which lets RunSteps use 0 for "before all of them".
        component->m_Sequence = ++m_Created;
        // A QML binding may show or hide the item too; that is noticed in the next step.
        if (const QQuickItem* item = component->Object()->Item()) {
            QObject::connect(item, &QQuickItem::visibleChanged, component,
                             [this, component] { m_Stale.push_back(component); });
        }
        component->OnCreate();
    }
    for (const QPointer<Component>& component : created) {
        RefreshOne(component);
    }
}

void Lifecycle::NoteDeclared(Component* component) {
    m_Declared.emplace_back(component);
}

void Lifecycle::Refresh(const std::vector<Component*>& components) {
    for (const QPointer<Component>& component : List(components.begin(), components.end())) {
        RefreshOne(component);
    }
}

// Acts only when the wanted state differs from m_IsLive, so a needless call does no harm. m_IsLive
// changes before the callback, so a nested refresh does not raise the same callback again.
void Lifecycle::RefreshOne(Component* component) {
    if (!component || !component->m_IsCreated) {
        return;
    }
    const bool isLive =
        component->m_IsEnabled && !component->m_IsDestroyed && component->Object()->IsActiveInHierarchy();
    if (isLive == std::exchange(component->m_IsLive, isLive)) {
        return;
    }
    TakeSteps(component, isLive);
    if (!isLive) {
        component->OnDisable();
        return;
    }
    // Queued at each enabling until OnStart has run. If the component is no longer live when
    // Settle reaches the entry, the entry is dropped and the next enabling adds a new one.
    if (!component->m_IsStarted) {
        m_Unstarted.emplace_back(component);
    }
    component->OnEnable();
}

void Lifecycle::DestroyLater(SceneObject* object, float delay) {
    if (delay > 0) {
        m_Calls.Add(object, {}, delay, [object] { object->Destroy(); });
    } else {
        m_DoomedObjects.emplace_back(object);
    }
}

// The host and the components are looked up first, because an OnDestroy may already delete the
// host. The QPointer is then null and the delete does nothing. The SceneObject is a child of its
// host and goes with it.
void Lifecycle::DestroyNow(SceneObject* object) {
    const QPointer<QObject> host = object->GetHost();
    const std::vector<Component*> components = object->GetComponentsInChildren<Component>();
    Retire({components.begin(), components.end()});
    delete host.data();
}

void Lifecycle::RemoveLater(Component* component) {
    m_DoomedComponents.emplace_back(component);
}

/// Everything is disabled before anything hears OnDestroy, and nothing is deleted before all have heard it,
/// so a component may still use its neighbours in both.
void Lifecycle::Retire(const List& components) {
    List retiring;
    for (const QPointer<Component>& component : components) {
        // Setting m_IsDestroyed first makes RefreshOne see the component as not live, and keeps a
        // nested destruction from retiring it twice. A component that was not created hears
        // neither callback.
        if (component && component->m_IsCreated && !std::exchange(component->m_IsDestroyed, true)) {
            retiring.push_back(component);
            RefreshOne(component);
        }
    }
    for (const QPointer<Component>& component : retiring) {
        if (component) {
            component->OnDestroy();
        }
        // OnDestroy may have deleted the component, so the pointer is checked again.
        if (component) {
            component->StopAllTasks();
        }
    }
}

// The order matters: the second Settle starts what the frame steps, delayed calls and tasks have
// made, so it gets OnLateFrame in this same frame but its first OnFrame in the next.
void Lifecycle::Step() {
    Settle();
    RunFixedSteps();
    RunSteps(m_FrameSteps, &Component::OnFrame, &Component::m_HasFrameStep);
    m_Calls.Step();
    Tasks::Step();
    Settle();
    RunSteps(m_LateSteps, &Component::OnLateFrame, &Component::m_HasLateStep);
    DestroyDoomed();
}

/// Catches up with what QML did on its own, then starts whatever has become active.
void Lifecycle::Settle() {
    // Each callback can fill any of the three lists again, so the loop goes on until all are
    // empty.
    while (!m_Declared.empty() || !m_Stale.empty() || !m_Unstarted.empty()) {
        for (const QPointer<Component>& component : std::exchange(m_Declared, {})) {
            // Instantiate may have created the component since it was noted; otherwise everything
            // found from its object is created as one batch.
            if (component && !component->m_IsCreated && component->Object()) {
                Create(component->Object()->GetComponentsInChildren<Component>());
            }
        }
        for (const QPointer<Component>& component : std::exchange(m_Stale, {})) {
            RefreshOne(component);
        }
        for (const QPointer<Component>& component : std::exchange(m_Unstarted, {})) {
            if (component && component->m_IsLive && !std::exchange(component->m_IsStarted, true)) {
                component->OnStart();
            }
        }
    }
}

// Puts the component in the lists of the steps it has, or takes it out of them. The place is found
// by creation number, so one that is enabled again returns to its old position and not to the end.
void Lifecycle::TakeSteps(Component* component, bool isLive) {
    const auto bySequence = [](const Entry& entry, quint64 sequence) { return entry.sequence < sequence; };
    const std::array<std::pair<Steps*, bool>, 3> lists{std::pair(&m_FrameSteps, component->m_HasFrameStep),
                                                       std::pair(&m_LateSteps, component->m_HasLateStep),
                                                       std::pair(&m_FixedSteps, component->m_HasFixedStep)};
    for (const auto& [list, hasStep] : lists) {
        const auto place = std::lower_bound(list->begin(), list->end(), component->m_Sequence, bySequence);
        const bool isListed = place != list->end() && place->sequence == component->m_Sequence;
        if (isLive && hasStep && !isListed) {
            list->insert(place, {component->m_Sequence, component});
            m_StepsChanged = true;
        } else if (!isLive && isListed) {
            list->erase(place);
            m_StepsChanged = true;
        }
    }
}

void Lifecycle::RunSteps(Steps& list, void (Component::*step)(), bool Component::*hasStep) {
    // A step may enable, disable or create components; the walk goes on after the last one that ran.
    m_StepsChanged = false;
    quint64 lastRun = 0;
    // If 3, 5 and 8 are listed and 5 disables 3, the list becomes 5, 8 and the plain index 2 would
    // miss 8. Looking for the first number above lastRun gives index 1, and 8 still runs.
    for (size_t index = 0;; ++index) {
        if (std::exchange(m_StepsChanged, false)) {
            index = size_t(std::upper_bound(list.begin(), list.end(), lastRun,
                                            [](quint64 sequence, const Entry& entry) {
                                                return sequence < entry.sequence;
                                            }) -
                           list.begin());
        }
        if (index >= list.size()) {
            break;
        }
        lastRun = list[index].sequence;
        Component* component = list[index].component;
        // A component enabled during the walk may be listed already, but gets no step before
        // Settle has started it.
        if (component && component->m_IsLive && component->m_IsStarted) {
            (component->*step)();
        }
    }
    // Entries of deleted components, and of those whose flag is off by now, go after the walk,
    // when no index depends on them.
    std::erase_if(list,
                  [hasStep](const Entry& entry) { return !entry.component || !(entry.component->*hasStep); });
}

// Time left over is carried on: a delta of 2.5 fixed steps runs two and leaves half a step owed to
// the next frame.
void Lifecycle::RunFixedSteps() {
    for (m_FixedTimeOwed += FrameClock::Delta(); m_FixedTimeOwed >= FrameClock::FIXED_STEP;
         m_FixedTimeOwed -= FrameClock::FIXED_STEP) {
        RunSteps(m_FixedSteps, &Component::OnFixedStep, &Component::m_HasFixedStep);
    }
}

void Lifecycle::DestroyDoomed() {
    // An OnDestroy may doom more objects or components; they go in the same frame.
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        for (const QPointer<Component>& component : std::exchange(m_DoomedComponents, {})) {
            Retire({component});
            delete component.data();
        }
        for (const QPointer<SceneObject>& object : std::exchange(m_DoomedObjects, {})) {
            if (object) {
                DestroyNow(object);
            }
        }
    }
}

void Lifecycle::AnnouncePause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::AnnounceFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::AnnounceQuit() {
    ForEachLive([](Component& component) { component.OnQuit(); });
}

void Lifecycle::ForEachLive(const std::function<void(Component&)>& call) {
    // Walks a copy, since a callback that creates components may reallocate m_All.
    for (const QPointer<Component>& component : List(m_All)) {
        if (component && component->m_IsLive) {
            call(*component);
        }
    }
}
