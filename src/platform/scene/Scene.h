#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <memory>

#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"

class QQmlComponent;
class QQmlEngine;

/// The one scene: its tree, its templates and its frame step. The window or a test owns the instance; game
/// code uses the static operations.
class Scene {
public:
    Scene();
    ~Scene();

    static SceneObject* Root();
    static QQmlEngine& Engine();

    /// Makes an empty object: a 2D item under an item, otherwise a 3D node.
    static SceneObject* Create(const QString& name, SceneObject* parent = nullptr);

    /// Builds content/scenes/<path>.qml (blanks in the path are left out); OnCreate and OnEnable run inside
    /// the call. Without a parent the object lies below the whole interface, which is the place for a 3D
    /// view. An unknown or faulty template is an error in the log and gives none.
    static SceneObject* Instantiate(const QString& path, SceneObject* parent = nullptr,
                                    const QVariantMap& properties = {});

    /// Instantiates and answers the first component of this class in the new object.
    template <class T>
    static T* Instantiate(const QString& path, SceneObject* parent = nullptr,
                          const QVariantMap& properties = {}) {
        SceneObject* object = Instantiate(path, parent, properties);
        return object ? object->GetComponentInChildren<T>() : nullptr;
    }

    static bool HasTemplate(const QString& path);
    /// The first object of this name anywhere, inactive ones included.
    static SceneObject* Find(const QString& name);

    static void Load(const QString& path);
    /// At the end of the frame, destroys all but the survivors and loads the scene anew.
    static void Reload();
    /// Moves the object to the top of the scene, where a reload leaves it alone.
    static void KeepOnReload(SceneObject* object);
    /// Frees what destroyed objects left behind: their script values and the pictures and glyphs that the
    /// window kept for them, and gives the memory that is free back to the system. Call it while something
    /// covers the screen, as the next frame may be slower.
    static void ReleaseUnusedAssets();

    /// Runs one frame.
    static void Step(float seconds);

    /// Raised at the start of each frame, before any component's step; for the platform's own services.
    static inline Event<> OnFrameBegin;
    static inline Event<> OnFrameEnd;

private:
    QQmlComponent* Template(const QString& path);
    void DestroyAllButSurvivors();

    std::unique_ptr<QQmlEngine> m_Engine;
    std::unique_ptr<QQuickItem> m_Root;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_Templates;
    std::vector<QPointer<SceneObject>> m_Survivors;
    QString m_LoadedPath;
    bool m_IsReloadDue = false;
};
