#include <QQmlEngine>
#include <malloc.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneWindow.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// The bytes in use on the heap, how many objects of each class the scene holds, and how many textures the
/// window keeps for pictures.
QVariant Footprint(DrivenGame& game, const QVariantList& /*arguments*/) {
    Scene::Engine().collectGarbage();
    game.Step(2);
    const size_t bytes = HeapBytes();
    QVariantMap objects;
    for (const QObject* object : Scene::Root()->GetHost()->findChildren<QObject*>()) {
        QVariant& count = objects[QString(object->metaObject()->className()).section("_QML", 0, 0)];
        count = count.toInt() + 1;
    }
    return QVariantMap{{"bytes", static_cast<double>(bytes)},
                       {"objects", objects},
                       {"textures", static_cast<double>(game.Window().PictureTextureCount())}};
}

const DriverCommands COMMANDS{{"footprint", Footprint}};

}  // namespace
