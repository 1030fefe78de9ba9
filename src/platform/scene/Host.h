#pragma once

#include <QObject>

/// What Qt Quick items and Qt Quick 3D nodes have in common as the bodies of scene objects. This is the one
/// place that knows how Qt links the two kinds of tree.
namespace Host {

bool IsHost(const QObject* object);

/// A new, empty body of the kind that suits the parent: an item among items, otherwise a node.
QObject* CreateFor(const QObject* parent);

QObject* Parent(const QObject* host);
QObjectList Children(const QObject* host);
void SetParent(QObject* host, QObject* parent, bool keepWorldPosition);

/// A control or a card keeps what a scene declares in it in an inner item, marked by the property
/// `holdsContent`. A component among that content still belongs to the control: this moves it there.
void AdoptComponents(QObject* host);
/// The host in which a scene declared the component.
QObject* OwnerOf(const QObject* component);

/// The host's own flag, whatever its ancestors say.
bool IsShown(const QObject* host);
void SetShown(QObject* host, bool shown);

}  // namespace Host
