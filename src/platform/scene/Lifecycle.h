#pragma once

#include <QPointer>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/DelayedCalls.h"

/// Takes components through their life and gives them their frame steps. Game code does not use this
/// directly; it works through Scene, SceneObject and Component.
class Lifecycle {
public:
    static Lifecycle& Get();

    void Create(const std::vector<Component*>& components);
    /// QML finished a component. If no Instantiate claims it (a Repeater made it), the next step creates it.
    void NoteDeclared(Component* component);
    /// Raises OnEnable or OnDisable wherever a component's state is out of date.
    void Refresh(const std::vector<Component*>& components);

    void DestroyLater(SceneObject* object, float delay);
    void DestroyNow(SceneObject* object);
    void RemoveLater(Component* component);

    void Step();
    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    DelayedCalls& Calls() { return m_Calls; }

private:
    using List = std::vector<QPointer<Component>>;
    /// The live components that take one kind of frame step, in the order of their creation. A component
    /// in a closed window or on a hidden object is left out until it is live again.
    struct Entry {
        quint64 sequence;
        QPointer<Component> component;
    };
    using Steps = std::vector<Entry>;

    void RefreshOne(Component* component);
    void Retire(const List& components);
    void Settle();
    void TakeSteps(Component* component, bool isLive);
    void RunSteps(Steps& list, void (Component::*step)(), bool Component::*hasStep);
    void RunFixedSteps();
    void DestroyDoomed();
    void ForEachLive(const std::function<void(Component&)>& call);

    List m_All;
    Steps m_FrameSteps;
    Steps m_LateSteps;
    Steps m_FixedSteps;
    /// Set when a walk over the steps must look up where it stands again.
    bool m_StepsChanged = false;
    quint64 m_Created = 0;
    List m_Declared;
    List m_Stale;
    List m_Unstarted;
    List m_DoomedComponents;
    std::vector<QPointer<SceneObject>> m_DoomedObjects;
    DelayedCalls m_Calls;
    float m_FixedTimeOwed = 0;
};
