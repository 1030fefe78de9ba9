/*
 * Resolves the object that a scene names for a typed field, from the nearest match outwards: the
 * object, its host's SceneObject, the host, then a component on the host. Null passes through
 * without an error.
 */
#include "platform/scene/Fields.h"

#include "platform/scene/Host.h"
#include "platform/scene/SceneLog.h"
#include "platform/scene/SceneObject.h"

QObject* ResolveSceneReference(QObject* given, const char* type, const QObject* owner, const char* field) {
    if (!given || given->inherits(type)) {
        return given;
    }
    QObject* host = Host::IsHost(given) ? given : Host::OwnerOf(given);
    if (host && qstrcmp(type, "SceneObject") == 0) {
        return SceneObject::Of(host);
    }
    if (host && host->inherits(type)) {
        return host;
    }
    if (host) {
        // Components still inside a content holder are not direct children of the host, and the
        // loop below would miss them.
        Host::AdoptComponents(host);
    }
    for (QObject* child : host ? host->children() : QObjectList()) {
        if (!Host::IsHost(child) && child->inherits(type)) {
            return child;
        }
    }
    SCENE_LOG.Error(
        QString("%1.%2 needs a %3, but the scene gives it a %4")
            .arg(owner->metaObject()->className(), field, type, given->metaObject()->className()));
    return nullptr;
}
