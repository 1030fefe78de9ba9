#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/device/SimulatedSurroundings.h"
#include "platform/scene/Scene.h"

void PrintTo(const QString& text, std::ostream* out);

/// A fresh, empty scene with simulated time, an empty store and a data folder of its own. An error in the log
/// fails the test unless the test takes it with TakeErrors.
class SceneTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 30;

    SceneTest();
    ~SceneTest() override;

    void RunFrames(int count);
    void RunSeconds(float seconds);
    QStringList TakeErrors();

    /// A new component on an object of its own.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return Scene::Create(T::staticMetaObject.className())
            ->template AddComponent<T>(std::forward<Args>(args)...);
    }

    SimulatedSurroundings m_Surroundings;
    QTemporaryDir m_DataFolder;
    std::unique_ptr<Scene> m_Scene;

private:
    QObject m_Listener;
    QStringList m_Errors;
};
