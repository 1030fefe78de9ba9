/*
 * Writes through the static key-value store, opens it again on the same folder and checks what the
 * file gives back. The fixture opens the store before each test, and Reopen stands for the next
 * start of the game, at which unflushed writes are lost. Damage is provoked from outside: a file
 * of junk, a limit on file size, and a forked writer that is killed at a random moment.
 */
#include <QDir>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/KeyValueStore.h"
#include "tests/support/SceneTest.h"

namespace {

using Problem = KeyValueStore::Problem;

class StoreTest : public SceneTest {
protected:
    void SetUp() override { Reopen(); }

    void Reopen() { ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), ""); }
    QString FilePath() const { return m_DataFolder.filePath("store.sqlite"); }
};

TEST_F(StoreTest, KeepsWhatWasFlushedWithItsType) {
    KeyValueStore::SetString("number as text", "12");
    KeyValueStore::SetString("it's; empty", {});
    KeyValueStore::SetInt("int", -7);
    KeyValueStore::SetFloat("float", 1);
    KeyValueStore::SetInt("deleted", 1);
    ASSERT_TRUE(KeyValueStore::Flush());
    // The key is already in the file, so the deletion must reach the file too, not just cancel a
    // pending write.
    KeyValueStore::DeleteKey("deleted");
    ASSERT_TRUE(KeyValueStore::Flush());
    KeyValueStore::SetInt("not flushed", 1);

    Reopen();
    EXPECT_EQ(KeyValueStore::Keys(), QStringList({"float", "int", "it's; empty", "number as text"}));
    EXPECT_EQ(KeyValueStore::GetString("number as text"), "12");
    EXPECT_EQ(KeyValueStore::GetString("it's; empty", "fallback"), "");
    EXPECT_EQ(KeyValueStore::GetInt("int"), -7);
    EXPECT_EQ(KeyValueStore::GetFloat("float"), 1);
    // A stored float is not converted for GetInt, even when it is a whole number such as 1.
    EXPECT_EQ(KeyValueStore::GetInt("float", 5), 5);
}

TEST_F(StoreTest, AValueOfAnotherTypeIsKeptAsideAndToldOnceUntilTheGameWritesItAnew) {
    KeyValueStore::SetString("volume", "loud");
    KeyValueStore::SetString("volume_Damaged", "older");
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(KeyValueStore::GetInt("volume", 7), 7);
        EXPECT_EQ(KeyValueStore::GetFloat("volume", 0.5F), 0.5F);
    }
    EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::MistypedValueKeptAside);
    EXPECT_EQ(KeyValueStore::TakeProblem(), std::nullopt) << "told once";
    // Four mistyped reads make a single copy, and as volume_Damaged is taken it goes to
    // volume_Damaged2.
    EXPECT_EQ(KeyValueStore::GetString("volume_Damaged2"), "loud") << "an older copy is not written over";
    EXPECT_EQ(KeyValueStore::GetString("volume"), "loud") << "what was read as a text is no fault";
    EXPECT_EQ(KeyValueStore::TakeProblem(), std::nullopt);

    // A value of the right type ends the old fault, so the text after it counts as a new one.
    KeyValueStore::SetInt("volume", 3);
    KeyValueStore::SetString("volume", "again");
    EXPECT_EQ(KeyValueStore::GetInt("volume"), 0);
    EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::MistypedValueKeptAside) << "a new fault is told anew";
    EXPECT_EQ(KeyValueStore::GetString("volume_Damaged3"), "again");
}

TEST_F(StoreTest, SetsADamagedFileAsideAndSaysSo) {
    for (const char* aside : {".damaged-1", ".damaged-2"}) {
        KeyValueStore::Close();
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Without an SQLite header there is nothing to salvage. In the second round .damaged-1 is
        // taken, so the file becomes .damaged-2.
        file.write(QByteArray(5000, 'x'));
        file.close();

        Reopen();
        EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::DamagedFileSetAside);
        EXPECT_EQ(QFileInfo(FilePath() + aside).size(), 5000);
    }
}

TEST_F(StoreTest, AFullDiskKeepsTheOldSaveAndIsReportedOnce) {
    KeyValueStore::SetString("save", "old");
    ASSERT_TRUE(KeyValueStore::Flush());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{100'000, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    KeyValueStore::SetString("save", QString(500'000, 'n'));
    // The second Flush runs when the first has failed, and two failures must still leave one
    // problem and one error.
    const bool wasFlushed = KeyValueStore::Flush() || KeyValueStore::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wasFlushed);
    EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::WriteFailed);
    EXPECT_EQ(KeyValueStore::TakeProblem(), std::nullopt);
    EXPECT_EQ(TakeErrors().size(), 1);
    Reopen();
    EXPECT_EQ(KeyValueStore::GetString("save"), "old");
}

constexpr int RECORDS = 20;

QString RecordOf(int generation) {
    // Generation 12 gives 4000 characters, so twenty records fill many pages and a half-written
    // flush would show.
    return QString::number(generation).repeated(2000);
}

[[noreturn]] void FlushForever(const QString& folder, int readyPipe) {
    if (!KeyValueStore::Open(folder).isEmpty()) {
        _exit(1);
    }
    for (int generation = KeyValueStore::GetInt("generation") + 1;; ++generation) {
        KeyValueStore::SetInt("generation", generation);
        for (int record = 0; record < RECORDS; ++record) {
            KeyValueStore::SetString(QString::number(record), RecordOf(generation));
        }
        KeyValueStore::Flush();
        // The parent's read returns once this end closes, so by then one generation is flushed.
        // Later rounds call close(-1), which just returns an error.
        close(std::exchange(readyPipe, -1));
    }
}

TEST_F(StoreTest, RefusesASecondGameAndSurvivesAKillAtAnyMoment) {
    int lastGeneration = 0;
    for (int round = 0; round < 25; ++round) {
        KeyValueStore::Close();
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            FlushForever(m_DataFolder.path(), ready[1]);
        }
        // While the parent held its own copy of the write end, the read below would never see the
        // pipe end.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        EXPECT_TRUE(KeyValueStore::Open(m_DataFolder.path()).contains("already using"));
        QThread::usleep(QRandomGenerator::global()->bounded(20'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Reopen();
        const int generation = KeyValueStore::GetInt("generation");
        // At least one flush precedes the kill, so the number must rise. After a kill while 5 is
        // being written the store may hold 4 or 5, but all twenty records must match that number.
        ASSERT_GT(generation, std::exchange(lastGeneration, generation));
        for (int record = 0; record < RECORDS; ++record) {
            ASSERT_TRUE(KeyValueStore::GetString(QString::number(record)) == RecordOf(generation));
        }
    }
}

}  // namespace
