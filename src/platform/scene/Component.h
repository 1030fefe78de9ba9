#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <functional>

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Task.h"

/// A piece of behaviour on a scene object. In a scene it is declared inside the item or node it belongs to.
///
/// Instantiating a template runs OnCreate for all its components (inactive ones too; scene order, parents
/// first), then OnEnable for those that are active. OnStart runs once, before the component's first frame
/// step. Frame steps go in the order of creation, and only to components that are active and enabled.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    explicit Component(QObject* parent = nullptr) : QObject(parent) {}
    ~Component() override;

    /// The scene object that carries this component.
    SceneObject* Object() const { return SceneObject::Of(parent()); }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_IsLive; }

    /// Removes this component, not its object, at the end of the frame.
    void RemoveComponent();

    template <class T>
    T* GetComponent() const {
        return Object()->GetComponent<T>();
    }

    /// Runs the task up to its first wait inside this call. It goes on while the component is inactive and
    /// ends when the component is destroyed.
    TaskHandle StartTask(Task task) { return Tasks::Run(std::move(task), this); }
    void StopAllTasks() { Tasks::StopAll(this); }

    /// Calls back after some game time, also if the object is inactive by then, but never once this component
    /// is destroyed. The name is for CancelCall and IsCallPending.
    void CallAfter(float seconds, std::function<void()> call) { CallAfter({}, seconds, std::move(call)); }
    void CallAfter(const QString& name, float seconds, std::function<void()> call);
    void CancelCall(const QString& name);
    void CancelAllCalls();
    bool IsCallPending(const QString& name) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    /// The three steps are dropped for a component once its call arrives here, so an override must not call
    /// Component's own version.
    virtual void OnFrame() { m_HasFrameStep = false; }
    virtual void OnLateFrame() { m_HasLateStep = false; }
    virtual void OnFixedStep() { m_HasFixedStep = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Lifecycle;

    void classBegin() override {}
    void componentComplete() override;

    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsLive = false;
    bool m_IsStarted = false;
    bool m_IsDestroyed = false;
    bool m_HasFrameStep = true;
    bool m_HasLateStep = true;
    bool m_HasFixedStep = true;
    /// The order of creation, in which the frame steps run.
    quint64 m_Sequence = 0;
};
