#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/audio/SoundDevice.h"
#include "platform/text/Content.h"

// A press must never wait for its file: every effect is ready before the first sound plays.
TEST(SoundDeviceTest, EveryEffectIsReadyBeforeItsFirstPlaying) {
    const SoundDevice device;
    QStringList names;
    for (const QString& file : Content::List("audio/effects", "*.json")) {
        names.append(QFileInfo(file).completeBaseName());
    }
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        EXPECT_TRUE(device.IsLoaded(name)) << name.toStdString();
    }
}
