#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/audio/SoundDevice.h"
#include "platform/text/Content.h"

// An effect told to play while it still loads loses its beginning, so the first press of a session would be
// heard faintly or not at all.
TEST(SoundDeviceTest, EveryEffectIsLoadedBeforeItsFirstPlaying) {
    SoundDevice device;
    device.Play({}, 0);
    QStringList names;
    for (const QString& file : Content::List("audio/effects", "*.json")) {
        names.append(QFileInfo(file).completeBaseName());
    }
    ASSERT_FALSE(names.isEmpty());
    const auto unloaded = [&] {
        return std::ranges::count_if(names, [&](const QString& name) { return !device.IsLoaded(name); });
    };
    for (const QDeadlineTimer limit(5000); unloaded() > 0 && !limit.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(unloaded(), 0);
}
