#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <vector>

/// Finds what a scene meant by naming `given` for a field of the class `type`: the object itself, its
/// SceneObject, or a component of that class declared directly inside it. Logs an error if there is none.
QObject* ResolveSceneReference(QObject* given, const char* type, const QObject* owner, const char* field);

/// A reference that reads as none once its object is destroyed. Unlike QPointer it can be filled by a scene
/// while `T` is only forward-declared, which keeps headers light.
template <class T>
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(T* object) : m_Object(object) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return static_cast<T*>(m_Object.data()); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)

    QObject* Untyped() const { return m_Object; }
    void SetUntyped(QObject* object) { m_Object = object; }

private:
    QPointer<QObject> m_Object;
};

#define SCENE_REF_MEMBERS(Type, name)                                      \
    SceneRef<Type> name;                                                   \
    QObject* Read_##name() const {                                         \
        return name.Untyped();                                             \
    }                                                                      \
    void Write_##name(QObject* given) {                                    \
        name.SetUntyped(ResolveSceneReference(given, #Type, this, #name)); \
    }

/// A reference that the scene must set. The scene names an item, a node or a component; `Type` may be that
/// object's class, SceneObject, or the class of a component on it.
#define SCENE_REF(Type, name)                                              \
    Q_PROPERTY(QObject* name READ Read_##name WRITE Write_##name REQUIRED) \
    SCENE_REF_MEMBERS(Type, name)

/// A reference that the scene may leave out.
#define SCENE_OPTIONAL_REF(Type, name)                            \
    Q_PROPERTY(QObject* name READ Read_##name WRITE Write_##name) \
    SCENE_REF_MEMBERS(Type, name)

/// A list of references, written `name: [a, b, c]` in the scene.
#define SCENE_LIST(Type, name)                                        \
    Q_PROPERTY(QVariantList name READ Read_##name WRITE Write_##name) \
    std::vector<SceneRef<Type>> name;                                 \
    QVariantList Read_##name() const {                                \
        return ReadSceneList(name);                                   \
    }                                                                 \
    void Write_##name(const QVariantList& given) {                    \
        WriteSceneList(name, given, #Type, this, #name);              \
    }

/// A value that the scene may set, with its default.
#define SCENE_FIELD(Type, name, initial) \
    Q_PROPERTY(Type name MEMBER name)    \
    Type name = initial;

/// A value that a QML skin binds to: the property `name`, its signal, `Name()` and `SetName()`.
#define NOTIFYING_FIELD(Type, name, Name, initial)                       \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                                       \
    Type Name() const {                                                  \
        return m_##Name;                                                 \
    }                                                                    \
    void Set##Name(const Type& value) {                                  \
        if (m_##Name != value) {                                         \
            m_##Name = value;                                            \
            Q_EMIT name##Changed();                                      \
        }                                                                \
    }                                                                    \
                                                                         \
private:                                                                 \
    Type m_##Name = initial;                                             \
                                                                         \
public:

template <class T>
QVariantList ReadSceneList(const std::vector<SceneRef<T>>& list) {
    QVariantList objects;
    for (const SceneRef<T>& entry : list) {
        objects.append(QVariant::fromValue(entry.Untyped()));
    }
    return objects;
}

template <class T>
void WriteSceneList(std::vector<SceneRef<T>>& list, const QVariantList& given, const char* type,
                    const QObject* owner, const char* field) {
    list.clear();
    for (const QVariant& entry : given) {
        list.emplace_back().SetUntyped(ResolveSceneReference(entry.value<QObject*>(), type, owner, field));
    }
}
