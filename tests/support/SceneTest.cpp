/*
 * Gives each test a fresh scene with a fixed platform, configuration and random seed, and moves
 * simulated time on frame by frame. Error lines from the log collect in m_Errors until TakeErrors
 * empties the list or the destructor fails the test for what is left.
 */
#include "tests/support/SceneTest.h"

#include <QCoreApplication>

#include "platform/device/KeyValueStore.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Config.h"
#include "platform/text/Log.h"

// GoogleTest finds this by the argument's type, so a failed comparison prints readable text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

SceneTest::SceneTest() : m_Scene(std::make_unique<Scene>()) {
    Log::OnLine.Subscribe(&m_Listener, [this](Log::Level level, const QString& line) {
        if (level == Log::Level::Error) {
            m_Errors.append(line);
        }
    });
    // Settings from an earlier test must be gone before the offline file is applied.
    Config::Reset();
    EXPECT_EQ(Config::OverrideFromFile(Content::Path("../tools/offline-config.json")), QString());
    Device::SetDataFolder(m_DataFolder.path());
    Device::SetPlatform(PlatformKind::Android);
    Random::Seed(1);
}

SceneTest::~SceneTest() {
    // The scene goes before the check below, so errors logged while it is torn down still count.
    m_Scene.reset();
    // Repeaters let go of their items only through the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KeyValueStore::Close();
    EXPECT_EQ(m_Errors.join('\n'), QString()) << "unexpected errors in the log";
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        m_Surroundings.Advance(FRAME);
        QCoreApplication::processEvents();
        Scene::Step(FRAME);
    }
}

void SceneTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FRAME));
}

QStringList SceneTest::TakeErrors() {
    return std::exchange(m_Errors, {});
}
