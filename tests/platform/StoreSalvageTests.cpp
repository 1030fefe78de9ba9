#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/KeyValueStore.h"
#include "platform/text/Content.h"
#include "tests/support/SceneTest.h"

namespace {

using Problem = KeyValueStore::Problem;
using Refusal = KeyValueStore::Refusal;

constexpr qsizetype PAGE_SIZE = 4096;

/// The rows that a plain read of a file gets: a scan from its start up to the first fault, and each key that
/// the sound file held, asked for alone.
QMap<QString, QString> PlainRead(const QString& path, const QStringList& keys) {
    QMap<QString, QString> rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "plain read");
        database.setDatabaseName(path);
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (database.open()) {
            QSqlQuery query(database);
            for (query.exec("SELECT key, value FROM entries"); query.next();) {
                rows.insert(query.value(0).toString(), query.value(1).toString());
            }
            query.prepare("SELECT value FROM entries WHERE key = ?");
            for (const QString& key : keys) {
                query.addBindValue(key);
                if (query.exec() && query.next()) {
                    rows.insert(key, query.value(0).toString());
                }
            }
        }
    }
    QSqlDatabase::removeDatabase("plain read");
    return rows;
}

QMap<QString, QString> StoredRows() {
    QMap<QString, QString> rows;
    for (const QString& key : KeyValueStore::Keys()) {
        rows.insert(key, KeyValueStore::GetAsText(key));
    }
    return rows;
}

class StoreSalvageTest : public SceneTest {
protected:
    QString FilePath() const { return m_DataFolder.filePath("store.sqlite"); }

    /// The late-game save of the fixture, as the store keeps it; answers its rows.
    QMap<QString, QString> WriteLateGame() {
        EXPECT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
        const QStringList lines = Content::ReadText("../tests/fixtures/late_game_1.0.txt").split('\n');
        for (qsizetype line = 0; line + 1 < lines.size(); line += 2) {
            KeyValueStore::SetString(lines[line].trimmed(), lines[line + 1].trimmed());
        }
        KeyValueStore::SetInt("Save_HasSaveGame", 1);
        EXPECT_TRUE(KeyValueStore::Flush());
        QMap<QString, QString> rows = StoredRows();
        KeyValueStore::Close();
        return rows;
    }

    void ClearFolder() {
        KeyValueStore::Close();
        for (const QString& name :
             QDir(m_DataFolder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString path = m_DataFolder.filePath(name);
            QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        }
    }
};

struct Damage {
    QString name;
    std::function<void(QByteArray&, qsizetype page)> apply;
};

/// Within a page: its kind, first free block, cell count, where its cells begin, a cell pointer, the middle
/// of its cells and its last byte.
const std::vector<qsizetype> PLACES_IN_PAGE = {0, 1, 3, 5, 8, PAGE_SIZE / 2, PAGE_SIZE - 1};

// A late-game store with one byte of each page turned at each of a few places, and cut at every page
// boundary: every row that a plain read of the damaged file gets back is kept, and a store that has lost rows
// says so.
TEST_F(StoreSalvageTest, EveryRowThatAPlainReadGetsIsKeptFromADamagedStore) {
    const QMap<QString, QString> sound = WriteLateGame();
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();
    const qsizetype pages = original.size() / PAGE_SIZE;
    ASSERT_GT(pages, 3) << "the store spans enough pages to be damaged in many ways";

    std::vector<Damage> damages;
    for (qsizetype page = 0; page < pages; ++page) {
        for (const qsizetype place : PLACES_IN_PAGE) {
            // Page 1 begins with the file's header; its b-tree page begins after it.
            const qsizetype at = page * PAGE_SIZE + place + (page == 0 && place < 100 ? 100 : 0);
            damages.push_back(
                {QString("page %1, byte %2 turned").arg(page + 1).arg(place),
                 [at](QByteArray& bytes, qsizetype) { bytes[at] = static_cast<char>(~bytes[at]); }});
        }
        damages.push_back({QString("cut after page %1").arg(page),
                           [page](QByteArray& bytes, qsizetype) { bytes.truncate(page * PAGE_SIZE); }});
    }
    damages.push_back({"cut to 1 byte", [](QByteArray& bytes, qsizetype) { bytes.truncate(1); }});
    damages.push_back({"cut to 16 bytes", [](QByteArray& bytes, qsizetype) { bytes.truncate(16); }});

    qsizetype keptByPlainRead = 0;
    qsizetype kept = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name.toStdString());
        ClearFolder();
        QByteArray bytes = original;
        damage.apply(bytes, 0);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QMap<QString, QString> plain = PlainRead(FilePath(), sound.keys());

        ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
        const QMap<QString, QString> salvaged = StoredRows();
        for (const auto& [key, value] : plain.asKeyValueRange()) {
            // Where a turned byte makes the plain read hand back another cell's bytes, the salvage may do
            // better and find the row as it was.
            if (salvaged.value(key) != sound.value(key)) {
                EXPECT_EQ(salvaged.value(key), value) << "kept from the plain read: " << key.toStdString();
            }
        }
        const std::optional<Problem> told = KeyValueStore::TakeProblem();
        // A byte turned in a key renames its row, which nothing in the file can tell: the store reads as
        // sound, and the save's records then name the record that is missing. Only a row that is gone
        // altogether is the store's to tell.
        const auto lost =
            std::ranges::count_if(sound.keys(), [&](const QString& key) { return !salvaged.contains(key); });
        const auto renamed =
            std::ranges::count_if(salvaged.keys(), [&](const QString& key) { return !sound.contains(key); });
        const bool hasLostRows = lost > renamed;
        if (hasLostRows) {
            EXPECT_TRUE(told == Problem::DamagedFileSalvaged || told == Problem::DamagedFileSetAside)
                << "a store that lost rows says so";
        }
        keptByPlainRead += plain.size();
        kept += std::ranges::count_if(
            sound.keys(), [&](const QString& key) { return salvaged.value(key) == sound.value(key); });
    }
    std::printf("%zu damaged stores of %lld rows: a plain read got %lld rows back, the store keeps %lld\n",
                damages.size(), static_cast<long long>(sound.size()), static_cast<long long>(keptByPlainRead),
                static_cast<long long>(kept));
}

TEST_F(StoreSalvageTest, AStoreWhoseFirstPageOfRowsCannotBeReadKeepsEveryRowAndTheFileAside) {
    const QMap<QString, QString> sound = WriteLateGame();
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The table's top page, where every read begins, now counts more cells than a page can hold.
    file.seek(PAGE_SIZE + 3);
    file.putChar(static_cast<char>(0x7F));
    file.close();
    ASSERT_TRUE(PlainRead(FilePath(), {}).isEmpty()) << "a plain read gets nothing";

    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::DamagedFileSalvaged);
    EXPECT_EQ(StoredRows(), sound);
    EXPECT_TRUE(QFileInfo(FilePath() + ".damaged-1").isFile());
    KeyValueStore::Close();
    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    EXPECT_EQ(StoredRows(), sound) << "what was salvaged is in the new file";
}

TEST_F(StoreSalvageTest, AStoreShorterThanAPageIsDamageNotANewGame) {
    for (const qsizetype size : {0, 1, 16, 511}) {
        SCOPED_TRACE(size);
        ClearFolder();
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("SQLite format 3").leftJustified(size, 'x', true));
        file.close();
        ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
        EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::DamagedFileSetAside);
        EXPECT_EQ(QFileInfo(FilePath() + ".damaged-1").size(), size);
    }
}

// What another shape of the table, or a number that no int holds, does to a store that the game made.
TEST_F(StoreSalvageTest, ATableThatChangedShapeOrWentIsNeverTakenForANewStore) {
    const auto sql = [&](const QString& statement) {
        KeyValueStore::Close();
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "outside");
            database.setDatabaseName(FilePath());
            ASSERT_TRUE(database.open());
            ASSERT_TRUE(QSqlQuery(database).exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase("outside");
    };
    WriteLateGame();
    sql("ALTER TABLE entries ADD COLUMN added");
    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    KeyValueStore::SetInt("written", 1);
    EXPECT_TRUE(KeyValueStore::Flush()) << "a column more does not stop the writes";

    sql("INSERT OR REPLACE INTO entries (key, value) VALUES ('Settings_Volume', 4294967297)");
    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    EXPECT_EQ(KeyValueStore::GetInt("Settings_Volume", 7), 7) << "a number beyond an int is no int";
    EXPECT_EQ(KeyValueStore::GetString("Settings_Volume_Damaged"), "4294967297");
    EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::MistypedValueKeptAside);
    ASSERT_TRUE(KeyValueStore::Flush());
    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    KeyValueStore::GetInt("Settings_Volume");
    EXPECT_FALSE(KeyValueStore::HasKey("Settings_Volume_Damaged2")) << "kept aside once, not at every start";
    EXPECT_EQ(KeyValueStore::TakeProblem(), std::nullopt);

    sql("ALTER TABLE entries RENAME TO kept");
    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    EXPECT_FALSE(KeyValueStore::UnopenedReason().isEmpty())
        << "a renamed table is asked about, not written over";

    ClearFolder();
    WriteLateGame();
    sql("DROP TABLE entries");
    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    EXPECT_EQ(KeyValueStore::TakeProblem(), Problem::DamagedFileSetAside) << "a lost table is told";
}

// A lock file that no running game holds is no lock, whatever it holds: nothing (the disk was full), the
// name of a game that has ended, or a folder.
TEST_F(StoreSalvageTest, ALockThatNoGameHoldsIsTakenOverAndALiveOneIsNot) {
    const QString lock = m_DataFolder.filePath("store.lock");
    const std::vector<std::pair<const char*, std::function<void()>>> stale = {
        {"empty", [&] { QFile(lock).open(QIODevice::WriteOnly); }},
        {"of a game that ended",
         [&] {
             QFile file(lock);
             file.open(QIODevice::WriteOnly);
             file.write("999999999\nstarstead\nthis-host\n");
         }},
        {"a folder", [&] { QDir().mkpath(lock + "/inside"); }},
    };
    for (const auto& [name, make] : stale) {
        SCOPED_TRACE(name);
        ClearFolder();
        make();
        EXPECT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
        EXPECT_EQ(KeyValueStore::Refused(), std::nullopt);
    }

    KeyValueStore::SetString("Language", "German");
    ASSERT_TRUE(KeyValueStore::Flush());
    KeyValueStore::Close();
    const int held = ::open(QFile::encodeName(lock).constData(), O_RDWR);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(KeyValueStore::Open(m_DataFolder.path()).contains("already using"));
    EXPECT_EQ(KeyValueStore::Refused(), Refusal::FolderInUse);
    EXPECT_EQ(KeyValueStore::GetString("Language"), "German") << "the other game's language is known";
    KeyValueStore::SetString("Language", "French");
    KeyValueStore::Flush();
    ::close(held);
    ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), "");
    EXPECT_EQ(KeyValueStore::GetString("Language"), "German") << "a refused game writes nothing";
}

}  // namespace
