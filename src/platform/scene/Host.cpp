/*
 * Gives 2D items and 3D nodes one common tree. A host is one or the other, and the functions
 * branch on the cast; several use the node without a null check once the item cast fails, so they
 * must be given a host. A 3D view is an item whose nodes hang under a hidden root: NodeContainer
 * goes down to that root, and VisualParent comes back up from it. Visual parent and QObject parent
 * are separate links, which SetParent changes together.
 */
#include "platform/scene/Host.h"

#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include "platform/scene/Component.h"

namespace {

QQuickItem* AsItem(const QObject* object) {
    return qobject_cast<QQuickItem*>(const_cast<QObject*>(object));
}

QQuick3DNode* AsNode(const QObject* object) {
    return qobject_cast<QQuick3DNode*>(const_cast<QObject*>(object));
}

/// The node under which a host keeps its 3D children: itself, or the hidden root of a 3D view.
QQuick3DNode* NodeContainer(const QObject* host) {
    // Has to come before the node cast, which gives null for a view because a view is an item. A
    // plain item ends up with null.
    if (auto* view = qobject_cast<const QQuick3DViewport*>(host)) {
        return view->scene();
    }
    return AsNode(host);
}

QObject* VisualParent(const QObject* host) {
    if (const QQuickItem* item = AsItem(host)) {
        return item->parentItem();
    }
    QQuick3DNode* parent = AsNode(host)->parentNode();
    // A view's hidden root does not tell its view, but the view owns the nodes directly under that root.
    return parent && parent->inherits("QQuick3DSceneRootNode") ? host->parent() : parent;
}

bool HoldsContent(const QObject* object) {
    return object && object->property("holdsContent").toBool();
}

void MoveItem(QQuickItem* item, QQuickItem* parent, bool keepWorldPosition) {
    const QQuickItem* oldParent = item->parentItem();
    // An item's position is relative to its parent. With unscaled sibling parents at x 100 and x
    // 30, an item at x 10 moves to x 80. Without both parents there is nothing to map between, and
    // the local position stays.
    if (keepWorldPosition && oldParent && parent) {
        item->setPosition(parent->mapFromItem(oldParent, item->position()));
    }
    item->setParentItem(parent);
}

void MoveNode(QQuick3DNode* node, QQuick3DNode* parent, bool keepWorldPosition) {
    if (keepWorldPosition) {
        // The world values are read before the setters below change them.
        const QVector3D position = node->scenePosition();
        const QQuaternion rotation = node->sceneRotation();
        const QVector3D scale = node->sceneScale();
        const QVector3D parentScale = parent ? parent->sceneScale() : QVector3D(1, 1, 1);
        node->setPosition(parent ? parent->mapPositionFromScene(position) : position);
        node->setRotation(parent ? parent->sceneRotation().inverted() * rotation : rotation);
        // A parent flattened on one axis would mean dividing by zero, so the node then keeps its
        // local scale. Otherwise a world scale of 2 under a parent scale of 4 becomes 0.5.
        if (parentScale.x() * parentScale.y() * parentScale.z() != 0) {
            node->setScale(scale / parentScale);
        }
    }
    node->setParentItem(parent);
    // Qt caches world transforms, and only a change of the local one marks them stale.
    const QVector3D position = node->position();
    // Setting the position it already has would count as no change, hence the step of 1 along x
    // and back.
    node->setPosition(position + QVector3D(1, 0, 0));
    node->setPosition(position);
}

}  // namespace

bool Host::IsHost(const QObject* object) {
    return AsItem(object) || AsNode(object);
}

QObject* Host::CreateFor(const QObject* parent) {
    // A view gets a node here although it is an item itself, and so does a missing parent.
    if (!parent || NodeContainer(parent)) {
        return new QQuick3DNode;
    }
    return new QQuickItem;
}

QObject* Host::Parent(const QObject* host) {
    if (QObject* parent = VisualParent(host)) {
        return parent;
    }
    // A node declared in a plain item has no visual parent, only this QObject link.
    return IsHost(host->parent()) ? host->parent() : nullptr;
}

QObjectList Host::Children(const QObject* host) {
    QObjectList children;
    if (const QQuick3DNode* container = NodeContainer(host)) {
        for (QQuick3DObject* child : container->childItems()) {
            if (AsNode(child)) {
                children.append(child);
            }
        }
    }
    if (const QQuickItem* item = AsItem(host)) {
        for (QQuickItem* child : item->childItems()) {
            children.append(child);
        }
        // Nodes outside any 3D view are not drawn, but they live in the tree all the same.
        for (QObject* child : host->children()) {
            // Nodes shown in a view have a visual parent and were listed above. The hidden root
            // has none, so the last test keeps it out.
            if (AsNode(child) && !VisualParent(child) && child != NodeContainer(host)) {
                children.append(child);
            }
        }
    }
    return children;
}

void Host::SetParent(QObject* host, QObject* parent, bool keepWorldPosition) {
    host->setParent(parent);
    if (QQuickItem* item = AsItem(host)) {
        // An item put under a node gets no visual parent, and Parent then falls back on the
        // QObject parent set above.
        MoveItem(item, AsItem(parent), keepWorldPosition);
    } else {
        MoveNode(AsNode(host), NodeContainer(parent), keepWorldPosition);
    }
}

bool Host::IsShown(const QObject* host) {
    if (const QQuickItem* item = AsItem(host)) {
        // The item's own flag; isVisible() would also be false when only an ancestor is hidden.
        return QQuickItemPrivate::get(item)->explicitVisible;
    }
    return AsNode(host)->visible();
}

void Host::SetShown(QObject* host, bool shown) {
    if (QQuickItem* item = AsItem(host)) {
        item->setVisible(shown);
    } else {
        AsNode(host)->setVisible(shown);
    }
}

void Host::AdoptComponents(QObject* host) {
    // Walks a copy, because setParent adds to the host's children during the loop.
    for (const QObject* child : QObjectList(host->children())) {
        if (HoldsContent(child)) {
            for (Component* component : child->findChildren<Component*>(Qt::FindDirectChildrenOnly)) {
                component->setParent(host);
            }
        }
    }
}

QObject* Host::OwnerOf(const QObject* component) {
    QObject* parent = component->parent();
    // Gives the host both before and after AdoptComponents has moved the component, and null if it
    // has no parent.
    return HoldsContent(parent) ? parent->parent() : parent;
}
