/*
 * Owns the QML engine, the root item and the compiled templates, and turns templates into live
 * objects under the root. The static operations reach the instance through s_Scene, so a Scene
 * must exist before nearly all of them are called. Instantiate builds a QML tree and hands its
 * components to Lifecycle, which also does the work of each Step. A reload is only noted when
 * asked for and is carried out after the frame.
 */
#include "platform/scene/Scene.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/device/Display.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Host.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneLog.h"
#include "platform/text/Content.h"

namespace {

Scene* s_Scene = nullptr;

// Blanks are dropped, so "Main Menu" leads to scenes/MainMenu.qml.
QString TemplateFile(QString path) {
    return Content::Path("scenes/" + path.remove(' ') + ".qml");
}

}  // namespace

Scene::Scene() : m_Engine(std::make_unique<QQmlEngine>()), m_Root(std::make_unique<QQuickItem>()) {
    Q_ASSERT(!s_Scene);
    s_Scene = this;
    m_Engine->addImportPath(Content::BuildPath("qml"));
    m_Root->setTransformOrigin(QQuickItem::TopLeft);
    // The root is sized in units and scaled to pixels from its top left corner: at 2 pixels per
    // unit, 400 units cover 800 pixels.
    const auto fillDisplay = [this] {
        m_Root->setScale(Display::PixelsPerUnit());
        m_Root->setSize({Display::WidthInUnits(), Display::HeightInUnits()});
    };
    Display::OnResized.Subscribe(m_Root.get(), fillDisplay);
    fillDisplay();
}

// Survivors go in a second round, so the other objects can still use them in OnDestroy. Tasks are
// stopped again because those callbacks may start new ones. Items go before the engine that made
// them, and s_Scene is cleared last because the static operations read it meanwhile.
Scene::~Scene() {
    Tasks::StopEverything();
    DestroyAllButSurvivors();
    m_Survivors.clear();
    DestroyAllButSurvivors();
    Tasks::StopEverything();
    m_Root.reset();
    m_Templates.clear();
    m_Engine.reset();
    s_Scene = nullptr;
}

SceneObject* Scene::Root() {
    return SceneObject::Of(s_Scene->m_Root.get());
}

QQmlEngine& Scene::Engine() {
    return *s_Scene->m_Engine;
}

SceneObject* Scene::Create(const QString& name, SceneObject* parent) {
    QObject* host = Host::CreateFor(parent ? parent->GetHost() : nullptr);
    host->setObjectName(name);
    Host::SetParent(host, (parent ? parent : Root())->GetHost(), false);
    return SceneObject::Of(host);
}

SceneObject* Scene::Instantiate(const QString& path, SceneObject* parent, const QVariantMap& properties) {
    QQmlComponent* source = s_Scene->Template(path);
    QObject* host = source ? source->beginCreate(Engine().rootContext()) : nullptr;
    if (!host) {
        return nullptr;
    }
    if (host->objectName().isEmpty()) {
        host->setObjectName(path.section('/', -1));
    }
    // The parent is set between beginCreate and completeCreate, so bindings and completion
    // handlers already find the object in its place in the tree.
    if (Host::IsHost(host)) {
        Host::SetParent(host, (parent ? parent : Root())->GetHost(), false);
    }
    // Puts the object behind siblings whose z is 0 or more. Load passes the root as parent, so a
    // loaded scene keeps its own z.
    if (auto* item = qobject_cast<QQuickItem*>(host); item && !parent) {
        item->setZ(-1);
    }
    source->setInitialProperties(host, properties);
    source->completeCreate();
    if (source->isError() || !Host::IsHost(host)) {
        SCENE_LOG.Error(
            QString("Template '%1' is no complete item or node: %2").arg(path, source->errorString()));
        delete host;
        // With the entry gone, the next request loads the file afresh.
        s_Scene->m_Templates.erase(path);
        return nullptr;
    }
    // OnCreate or OnEnable may destroy the new object; the QPointer then makes the result null.
    const QPointer<SceneObject> object = SceneObject::Of(host);
    Lifecycle::Get().Create(object->GetComponentsInChildren<Component>());
    return object;
}

void Scene::ReleaseUnusedAssets() {
    if (!s_Scene) {
        return;
    }
    s_Scene->m_Engine->collectGarbage();
    if (QQuickWindow* window = s_Scene->m_Root->window()) {
        window->releaseResources();
    }
#if defined(__GLIBC__)
    // The allocator would keep what the closed screen freed for later; the system gets it back.
    malloc_trim(0);
#endif
}

// Loads the file at the first request and keeps the component for later ones; the map owns it, so
// callers must not delete it.
QQmlComponent* Scene::Template(const QString& path) {
    std::unique_ptr<QQmlComponent>& source = m_Templates[path];
    if (!source) {
        source = std::make_unique<QQmlComponent>(m_Engine.get(), QUrl::fromLocalFile(TemplateFile(path)));
    }
    if (!source->isReady()) {
        SCENE_LOG.Error(
            QString("Template '%1' cannot be loaded: %2").arg(path, source->errorString().trimmed()));
        return nullptr;
    }
    return source.get();
}

bool Scene::HasTemplate(const QString& path) {
    return QFileInfo::exists(TemplateFile(path));
}

SceneObject* Scene::Find(const QString& name) {
    return Root()->Find(name);
}

void Scene::Load(const QString& path) {
    s_Scene->m_LoadedPath = path;
    Instantiate(path, Root());
}

void Scene::Reload() {
    s_Scene->m_IsReloadDue = true;
}

// Moved directly under the root because DestroyAllButSurvivors compares only the root's own
// children with the survivors.
void Scene::KeepOnReload(SceneObject* object) {
    object->SetParent(nullptr);
    s_Scene->m_Survivors.emplace_back(object);
}

void Scene::Step(float seconds) {
    FrameClock::Advance(seconds);
    OnFrameBegin.Raise();
    Lifecycle::Get().Step();
    OnFrameEnd.Raise();
    // Done after OnFrameEnd, when no component step is running. The flag is cleared first, so a
    // reload asked for while loading waits for the next frame.
    if (std::exchange(s_Scene->m_IsReloadDue, false)) {
        s_Scene->DestroyAllButSurvivors();
        Load(s_Scene->m_LoadedPath);
    }
}

/// Latest first, so that what the managers made goes while they are still there.
void Scene::DestroyAllButSurvivors() {
    const std::vector<SceneObject*> children = Root()->Children();
    // Held in QPointers, since destroying one object may take others in the list with it.
    for (const QPointer<SceneObject>& object :
         std::vector<QPointer<SceneObject>>(children.rbegin(), children.rend())) {
        if (object && std::ranges::find(m_Survivors, object) == m_Survivors.end()) {
            object->DestroyNow();
        }
    }
}
