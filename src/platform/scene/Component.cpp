/*
 * Passes a component's switching, removal and delayed calls on to the one Lifecycle, and stops its
 * tasks on destruction.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Host.h"
#include "platform/scene/Lifecycle.h"

Component::~Component() {
    Tasks::StopAll(this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled != m_IsEnabled) {
        m_IsEnabled = enabled;
        Lifecycle::Get().Refresh({this});
    }
}

void Component::RemoveComponent() {
    Lifecycle::Get().RemoveLater(this);
}

void Component::CallAfter(const QString& name, float seconds, std::function<void()> call) {
    Lifecycle::Get().Calls().Add(this, name, seconds, std::move(call));
}

void Component::CancelCall(const QString& name) {
    Lifecycle::Get().Calls().Cancel(this, name);
}

void Component::CancelAllCalls() {
    // No name at all matches every call of this component; an empty name would match only the
    // calls added without one.
    Lifecycle::Get().Calls().Cancel(this, std::nullopt);
}

bool Component::IsCallPending(const QString& name) const {
    return Lifecycle::Get().Calls().IsPending(this, name);
}

void Component::componentComplete() {
    // Leaves a content holder for the host around it, so that Object() finds the host.
    setParent(Host::OwnerOf(this));
    Lifecycle::Get().NoteDeclared(this);
}
