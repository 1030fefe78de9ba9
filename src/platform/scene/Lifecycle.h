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

    void RefreshOne(Component* component);
    void Retire(const List& components);
    void Settle();
    void RunSteps(List& list, void (Component::*step)(), bool Component::*hasStep);
    void RunFixedSteps();
    void DestroyDoomed();
    void ForEachLive(const std::function<void(Component&)>& call);

    List m_All;
    List m_FrameSteps;
    List m_LateSteps;
    List m_FixedSteps;
    List m_Declared;
    List m_Stale;
    List m_Unstarted;
    List m_DoomedComponents;
    std::vector<QPointer<SceneObject>> m_DoomedObjects;
    DelayedCalls m_Calls;
    float m_FixedTimeOwed = 0;
};
