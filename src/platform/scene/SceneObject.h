#pragma once

#include <QObject>
#include <QVariant>
#include <vector>

class Component;
class QQuickItem;

enum class Include { ActiveOnly, Inactive };

/// One object of the scene tree, 2D or 3D. Its body (the "host") is a Qt Quick item or a Qt Quick 3D node,
/// and its components are the Component objects declared inside that host. A widget is its own host, and the
/// component searches find it like any component.
///
/// An object is active when its host's own `visible` flag is set, so a scene writes `visible: false` for
/// something that starts switched off. Give an object either a `visible` binding or SetActive calls, not
/// both.
class SceneObject : public QObject {
    Q_OBJECT

public:
    /// The scene object of an item, a node or a component; none for none.
    static SceneObject* Of(const QObject* hostOrComponent);
    ~SceneObject() override;

    QObject* GetHost() const { return parent(); }
    /// The host as a 2D item; none for a 3D object.
    QQuickItem* Item() const;

    QString Name() const;
    void SetName(const QString& name);
    /// The names from the top of the scene down to this object, joined by "/".
    QString Path() const;

    SceneObject* Parent() const;
    std::vector<SceneObject*> Children() const;
    /// None moves the object to the top of the scene.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    bool IsSelfOrChildOf(const SceneObject* ancestor) const;
    /// The first descendant with this name, inactive ones included.
    SceneObject* Find(const QString& name) const;

    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;
    /// Shows or hides the object. The components below hear OnEnable or OnDisable inside the call.
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame, or after a delay.
    void Destroy(float delay = 0);
    /// Destroys it inside the call. Never call this from one of the object's own components.
    void DestroyNow();

    /// Calls the invokable `message` on the host and on every component that has one, with the argument if
    /// it takes one. Send reaches an inactive object too; the other two pass inactive objects over.
    void Send(const char* message, const QVariant& argument = {});
    void Broadcast(const char* message, const QVariant& argument = {});
    void SendUpwards(const char* message, const QVariant& argument = {});

    /// Adds a component; OnCreate, and OnEnable if the object is active, run inside the call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        return First<T>(Parts());
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(Parts());
    }
    /// Searches this object and all below it, parents first.
    template <class T>
    T* GetComponentInChildren(Include include = Include::Inactive) const {
        return First<T>(PartsBelow(include));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::Inactive) const {
        return All<T>(PartsBelow(include));
    }
    /// Searches this object, then its ancestors from the nearest up.
    template <class T>
    T* GetComponentInParents() const {
        return First<T>(PartsAbove());
    }
    template <class T>
    std::vector<T*> GetComponentsInParents() const {
        return All<T>(PartsAbove());
    }

private:
    explicit SceneObject(QObject* host);

    void Attach(Component* component);
    void RefreshComponents();
    QObjectList Parts() const;
    QObjectList PartsBelow(Include include) const;
    QObjectList PartsAbove() const;

    template <class T>
    static T* First(const QObjectList& parts) {
        for (QObject* part : parts) {
            if (T* match = dynamic_cast<T*>(part)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> All(const QObjectList& parts) {
        std::vector<T*> matches;
        for (QObject* part : parts) {
            if (T* match = dynamic_cast<T*>(part)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    /// The key under which Of finds this object; the host is half destroyed when our destructor runs.
    const QObject* m_Key;
};
