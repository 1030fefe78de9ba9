// The bare scene as a program of its own, so that its start can be timed beside the game's.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "tools/bare_scene/BareScene.h"

int main(int argc, char** argv) {
    // As the game draws: on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(BARE_SCENE, QUrl());
    auto* scene = qobject_cast<QQuickItem*>(component.create());
    if (!scene) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(static_cast<int>(scene->width()), static_cast<int>(scene->height()));
    scene->setParentItem(window.contentItem());
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::fprintf(stdout, "The first frame is drawn\n");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
