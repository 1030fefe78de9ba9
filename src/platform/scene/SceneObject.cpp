/*
 * Wraps a host, a QML item or node, in a SceneObject that is made on first demand and found again
 * through a map keyed by the host. The tree itself stays with the hosts: names, parents and
 * visibility are read from them each time and not copied. Changes of parent or visibility are
 * followed by a refresh through Lifecycle, which enables or disables the components concerned.
 * Messages go by method name to hosts and their components, collected before the first delivery.
 */
#include "platform/scene/SceneObject.h"

#include <QMetaMethod>
#include <QQuickItem>

#include "platform/scene/Component.h"
#include "platform/scene/Host.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace {

QHash<const QObject*, SceneObject*>& ObjectsByHost() {
    static QHash<const QObject*, SceneObject*> objects;
    return objects;
}

void AppendParts(QObject* host, QObjectList& parts) {
    parts.append(host);
    for (QObject* child : host->children()) {
        if (qobject_cast<Component*>(child)) {
            parts.append(child);
        }
    }
}

// The starting host is added even when it is hidden; only the hosts below it are tested. With
// ActiveOnly a hidden child is left out with its whole branch.
void AppendPartsBelow(QObject* host, Include include, QObjectList& parts) {
    AppendParts(host, parts);
    for (QObject* child : Host::Children(host)) {
        if (include == Include::Inactive || Host::IsShown(child)) {
            AppendPartsBelow(child, include, parts);
        }
    }
}

// Searches depth first and leaves out the starting host: a match inside the first child comes
// before a second child of that name.
QObject* FindHost(const QObject* host, const QString& name) {
    for (QObject* child : Host::Children(host)) {
        if (child->objectName() == name) {
            return child;
        }
        if (QObject* match = FindHost(child, name)) {
            return match;
        }
    }
    return nullptr;
}

void Deliver(QObject* receiver, const char* message, QVariant argument) {
    const QMetaObject* type = receiver->metaObject();
    // Goes from the last method back, so those of the most derived class come first, and stops
    // before QObject's own. At most one method is called for each receiver.
    for (int index = type->methodCount() - 1; index >= QObject::staticMetaObject.methodCount(); --index) {
        const QMetaMethod method = type->method(index);
        if (method.parameterCount() > 1 || method.name() != message) {
            continue;
        }
        if (method.parameterCount() == 0) {
            method.invoke(receiver, Qt::DirectConnection);
            return;
        }
        // A QVariant parameter takes the variant itself, other types the converted value: the
        // number 3 reaches a QString parameter as "3".
        const QMetaType wanted = method.parameterMetaType(0);
        const bool takesAnything = wanted.id() == QMetaType::QVariant;
        if (takesAnything || argument.convert(wanted)) {
            method.invoke(receiver, Qt::DirectConnection,
                          QGenericArgument(wanted.name(), takesAnything ? &argument : argument.constData()));
            return;
        }
    }
}

void DeliverToAll(const QObjectList& parts, const char* message, const QVariant& argument) {
    // A receiver may delete others that are still to come, so each is checked just before its
    // turn.
    const std::vector<QPointer<QObject>> receivers(parts.begin(), parts.end());
    for (const QPointer<QObject>& receiver : receivers) {
        if (receiver) {
            Deliver(receiver, message, argument);
        }
    }
}

}  // namespace

// A component has no entry of its own, so the search climbs its QObject parents to the nearest
// host. Null, or a chain without a host, gives null.
SceneObject* SceneObject::Of(const QObject* hostOrComponent) {
    if (!hostOrComponent) {
        return nullptr;
    }
    if (SceneObject* known = ObjectsByHost().value(hostOrComponent)) {
        return known;
    }
    if (!Host::IsHost(hostOrComponent)) {
        return Of(hostOrComponent->parent());
    }
    return new SceneObject(const_cast<QObject*>(hostOrComponent));
}

// Being a child of the host, the object is deleted with it; callers do not own it.
SceneObject::SceneObject(QObject* host) : QObject(host), m_Key(host) {
    ObjectsByHost().insert(host, this);
}

SceneObject::~SceneObject() {
    // The entry must go with the object, or a later host at the same address would be given a
    // dangling pointer.
    ObjectsByHost().remove(m_Key);
}

QQuickItem* SceneObject::Item() const {
    return qobject_cast<QQuickItem*>(GetHost());
}

QString SceneObject::Name() const {
    return GetHost()->objectName();
}

void SceneObject::SetName(const QString& name) {
    GetHost()->setObjectName(name);
}

// Hosts without a name are skipped: "Menu", an unnamed item and "Play" give "Menu/Play".
QString SceneObject::Path() const {
    QStringList names;
    for (const QObject* host = GetHost(); host; host = Host::Parent(host)) {
        if (!host->objectName().isEmpty()) {
            names.prepend(host->objectName());
        }
    }
    return names.join('/');
}

SceneObject* SceneObject::Parent() const {
    return Of(Host::Parent(GetHost()));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const QObject* child : Host::Children(GetHost())) {
        children.push_back(Of(child));
    }
    return children;
}

// Null stands for the scene's root. The refresh is needed because the new ancestors may be hidden
// where the old ones were shown, or the other way round.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    Host::SetParent(GetHost(), (parent ? parent : Scene::Root())->GetHost(), keepWorldPosition);
    RefreshComponents();
}

bool SceneObject::IsSelfOrChildOf(const SceneObject* ancestor) const {
    for (const QObject* host = GetHost(); host && ancestor; host = Host::Parent(host)) {
        if (host == ancestor->GetHost()) {
            return true;
        }
    }
    return false;
}

SceneObject* SceneObject::Find(const QString& name) const {
    return Of(FindHost(GetHost(), name));
}

bool SceneObject::IsActiveSelf() const {
    return Host::IsShown(GetHost());
}

bool SceneObject::IsActiveInHierarchy() const {
    for (const QObject* host = GetHost(); host; host = Host::Parent(host)) {
        if (!Host::IsShown(host)) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    // Compares the object's own flag, so it can be switched under a hidden ancestor; its
    // components then stay disabled until that ancestor is shown.
    if (active != IsActiveSelf()) {
        Host::SetShown(GetHost(), active);
        RefreshComponents();
    }
}

void SceneObject::Destroy(float delay) {
    Lifecycle::Get().DestroyLater(this, delay);
}

void SceneObject::DestroyNow() {
    Lifecycle::Get().DestroyNow(this);
}

// Reaches this object's host and components even when it is inactive, unlike Broadcast and
// SendUpwards.
void SceneObject::Send(const char* message, const QVariant& argument) {
    DeliverToAll(Parts(), message, argument);
}

void SceneObject::Broadcast(const char* message, const QVariant& argument) {
    // PartsBelow looks at neither this object's flag nor its ancestors', so they are checked here.
    if (IsActiveInHierarchy()) {
        DeliverToAll(PartsBelow(Include::ActiveOnly), message, argument);
    }
}

void SceneObject::SendUpwards(const char* message, const QVariant& argument) {
    QObjectList parts = PartsAbove();
    // Each part is judged by its own object: from a hidden button in a shown panel, the panel
    // still hears the message. This is settled before the first delivery.
    parts.removeIf([](const QObject* part) { return !Of(part)->IsActiveInHierarchy(); });
    DeliverToAll(parts, message, argument);
}

void SceneObject::Attach(Component* component) {
    // The parent is set first, because Create asks the component for its object.
    component->setParent(GetHost());
    Lifecycle::Get().Create({component});
}

void SceneObject::RefreshComponents() {
    // Components under a child that is itself hidden stay disabled whatever changes above them, so
    // ActiveOnly can leave them out.
    Lifecycle::Get().Refresh(GetComponentsInChildren<Component>(Include::ActiveOnly));
}

QObjectList SceneObject::Parts() const {
    QObjectList parts;
    AppendParts(GetHost(), parts);
    return parts;
}

QObjectList SceneObject::PartsBelow(Include include) const {
    QObjectList parts;
    AppendPartsBelow(GetHost(), include, parts);
    return parts;
}

// Lists the nearest host first, each followed by its components, up to the top of the tree.
QObjectList SceneObject::PartsAbove() const {
    QObjectList parts;
    for (QObject* host = GetHost(); host; host = Host::Parent(host)) {
        AppendParts(host, parts);
    }
    return parts;
}
