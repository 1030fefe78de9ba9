#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/scene/CompiledScenes.h"

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Left(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

/// Reads the scene at `url` with a fresh engine, as a new start does, and answers its `answer`, or -1.
int Answer(const QUrl& url) {
    QQmlEngine engine;
    QQmlComponent component(&engine, url);
    const std::unique_ptr<QObject> scene(component.create());
    return scene ? scene->property("answer").toInt() : -1;
}

constexpr auto SCENE_TO_READ = "STARSTEAD_SCENE_TO_READ";
constexpr int PATIENCE_MS = 60'000;

}  // namespace

// A start of this program that reads one scene, as the game's start does after checking the compiled scenes;
// run by the test below in a process of its own, since Qt keeps what it has read in memory.
TEST(CompiledScenes, AStartReadsTheSceneThatItIsGiven) {
    const QString source = qEnvironmentVariable(SCENE_TO_READ);
    if (source.isEmpty()) {
        GTEST_SKIP() << "started by ASceneWhoseCompiledFileIsDamagedIsCompiledAgain";
    }
    CompiledScenes::DropUnvouched(CompiledScenes::Folder());
    EXPECT_EQ(Answer(QUrl::fromLocalFile(source)), 42);
}

// Qt trusts a compiled scene that it finds on disk: one damaged in the middle crashed the next start.
TEST(CompiledScenes, ASceneWhoseCompiledFileIsDamagedIsCompiledAgain) {
    const QTemporaryDir scenes;
    const QString source = scenes.filePath("Probe.qml");
    Write(source,
          "import QtQuick\nItem { property int answer: 6 * 7; property var words: ['a', 'b', 'c'] }\n");
    const QString folder = CompiledScenes::Folder();
    const QStringList before = Left(folder);
    ASSERT_EQ(Answer(QUrl::fromLocalFile(source)), 42);
    QStringList compiled = Left(folder);
    compiled.removeIf([&before](const QString& name) { return before.contains(name); });
    ASSERT_EQ(compiled.size(), 1) << "Qt did not keep the compiled scene";
    CompiledScenes::Vouch(folder);

    // Damaged as another start would find it: a new file in its place, not the one Qt may still hold.
    const QString path = folder + "/" + compiled.front();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    bytes.replace(bytes.size() / 3, 64, QByteArray(64, '\xff'));
    ASSERT_TRUE(QFile::remove(path));
    Write(path, bytes);

    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(SCENE_TO_READ, source);
    start.setProcessEnvironment(environment);
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=CompiledScenes.AStartReadsTheSceneThatItIsGiven"});
    ASSERT_TRUE(start.waitForFinished(PATIENCE_MS));
    EXPECT_EQ(start.exitStatus(), QProcess::NormalExit) << start.readAll().toStdString();
    EXPECT_EQ(start.exitCode(), 0) << start.readAll().toStdString();
    QFile again(path);
    EXPECT_TRUE(again.open(QIODevice::ReadOnly) && again.readAll() != bytes) << "the damaged file was kept";
}

// What Qt left is kept; a file damaged since, one that came after the sums and every file when the sums are
// damaged or gone is removed, so that Qt compiles those scenes again rather than read them.
TEST(CompiledScenes, OnlyFilesAsTheyWereWhenVouchedForAreKept) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> after;
        QStringList left;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](const QString&) {}, {"a.qmlc", "b.qmlc"}},
        {"a byte of one changed",
         [](const QString& folder) {
             QFile file(folder + "/b.qmlc");
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(3);
             file.write("X");
         },
         {"a.qmlc"}},
        {"one cut short", [](const QString& folder) { QFile::resize(folder + "/a.qmlc", 2); }, {"b.qmlc"}},
        {"one written after",
         [](const QString& folder) { Write(folder + "/c.qmlc", "late"); },
         {"a.qmlc", "b.qmlc"}},
        {"the sums damaged",
         [](const QString& folder) { Write(folder + ".sums", "\x01\xff garbage\n\n  \n"); },
         {}},
        {"the sums gone", [](const QString& folder) { QFile::remove(folder + ".sums"); }, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const QTemporaryDir cache;
        const QString folder = cache.filePath("qmlcache");
        ASSERT_TRUE(QDir().mkpath(folder));
        Write(folder + "/a.qmlc", "compiled scene a");
        Write(folder + "/b.qmlc", "compiled scene b");
        CompiledScenes::Vouch(folder);
        each.after(folder);
        CompiledScenes::DropUnvouched(folder);
        EXPECT_EQ(Left(folder), each.left);
    }
}
