/*
 * Drives an embedded BackendService with requests, as a client would, and opens its SQLite
 * databases directly to see or change what is stored. A test logs in first, because the session
 * and player id gained there go into the later requests. Backup, Download and Call then go through
 * the running service, while Change closes it, so that Open has to start it again on the same
 * files. The two tests use that restart to show what a start does with rows of an older layout and
 * with contents that nothing refers to.
 */
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "backend/BackendContents.h"
#include "backend/BackendService.h"
#include "backend/FileOperations.h"
#include "backend/Secrets.h"
#include "platform/text/Content.h"

/// Players' backups in the embedded service's file, kept in a file of their own beside it, through stops and
/// files of an earlier version.
class StoredFiles : public testing::Test {
protected:
    void SetUp() override { Open(); }

    // Also serves as the restart: emplace destroys a service that is still there before it builds
    // the next one on the same file.
    void Open() {
        service.emplace(file, Economy::Read(Content::Path("data/economy.json")), 1, BackendOptions{});
    }
    // Before LogIn the session is empty, which is how the login itself is sent.
    BackendJson Call(const QString& operation, const BackendJson& fields) {
        const BackendRequest request{BackendRequest::EMethod::Post, "api/" + operation, session,
                                     ToBytes(fields)};
        return BackendJson::parse(service->Handle(request, now).body.toStdString());
    }
    // Needs the playerId that LogIn sets.
    BackendJson File(const std::string& name) const {
        return {{"entityId", playerId}, {"entityType", "title_player_account"}, {"name", name}};
    }
    /// The first error on the way, or 0.
    int Backup(const std::string& name, const QByteArray& content) {
        // A backup takes three requests: begin hands out an address, the content is put there, and
        // finish makes it the file of that name.
        const BackendJson begun = Call("files/begin", File(name));
        const BackendReply put =
            service->Handle({BackendRequest::EMethod::Put, QString::fromStdString(begun.value("address", "")),
                             session, content},
                            now);
        if (put.status != BackendReply::STATUS_OK) {
            return BackendJson::parse(put.body.toStdString()).value("number", -1);
        }
        return Call("files/finish", File(name)).value("number", 0);
    }
    // Asks for the list first, since the address to fetch from comes only with it. The text for a
    // missing file differs from an empty body, so a comparison can tell the two apart.
    QByteArray Download(const std::string& name) {
        const BackendJson files = Call("files/list", File(name))["files"];
        for (const BackendJson& listed : files) {
            if (listed["name"] == name) {
                return service
                    ->Handle({BackendRequest::EMethod::Get,
                              QString::fromStdString(listed["address"]),
                              session,
                              {}},
                             now)
                    .body;
            }
        }
        return "(none)";
    }
    // A new token as the device id gives each test an account of its own. The session is kept
    // across Open, so the downloads after a restart also rely on the service still knowing it.
    void LogIn() {
        const BackendJson login =
            Call("login/device",
                 {{"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}});
        session = QByteArray::fromStdString(login.at("session"));
        playerId = login.at("playerId");
    }
    struct Statement {
        const char* sql;
        QVariantList bound = {};
    };
    /// Runs statements on `database` while the service is closed.
    void Change(const QString& database, const std::vector<Statement>& statements) {
        // The service stays closed afterwards; the caller opens it again when its changes are
        // done.
        service.reset();
        {
            // The connection and its queries must be gone before removeDatabase, which is why they
            // live in a block of their own.
            QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", "change");
            store.setDatabaseName(database);
            ASSERT_TRUE(store.open());
            for (const Statement& statement : statements) {
                QSqlQuery query(store);
                ASSERT_TRUE(query.prepare(statement.sql));
                for (const QVariant& value : statement.bound) {
                    query.addBindValue(value);
                }
                ASSERT_TRUE(query.exec()) << statement.sql;
            }
        }
        QSqlDatabase::removeDatabase("change");
    }
    qint64 First(const QString& database, const char* sql) {
        // Reads over a connection of its own, so it can be called while the service is running.
        qint64 value = -1;
        {
            QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", "first");
            store.setDatabaseName(database);
            EXPECT_TRUE(store.open());
            QSqlQuery query(store);
            EXPECT_TRUE(query.exec(sql) && query.next()) << sql;
            value = query.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase("first");
        return value;
    }

    // The order of these members matters: file is built from folder and contents from file, and
    // destruction in reverse closes the service before the folder is deleted.
    QTemporaryDir folder;
    QString file = folder.filePath("backend.db");
    QString contents = BackendContents::FileBeside(file);
    // A fixed time for every request, so no result depends on the clock.
    QDateTime now = QDateTime::fromString("2031-03-20T12:00:00Z", Qt::ISODate);
    std::optional<BackendService> service;
    QByteArray session;
    std::string playerId;
};

TEST_F(StoredFiles, AnEarlierFilesBackupsAreMovedApartAndServedAndCountedAsBefore) {
    LogIn();
    const qint64 account = First(file, "SELECT max(id) FROM accounts");
    // A file of the version that kept the contents in the rows, with no sizes and no file beside it.
    const QByteArray old(9 * 1024 * 1024 + 7, 'o');
    // Both tables get their old form, with the content in the row. The file has the high id 40,
    // and the upload holds its 4 bytes but was never finished. Without the file_bytes total, the
    // next start has to work the sum out again.
    Change(file,
           {{"DROP TABLE files"},
            {"DROP TABLE uploads"},
            {"CREATE TABLE files (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES "
             "accounts,"
             " name TEXT NOT NULL, content BLOB NOT NULL, UNIQUE (account, name))"},
            {"CREATE TABLE uploads (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES"
             " accounts, name TEXT NOT NULL, content BLOB, UNIQUE (account, name))"},
            {"INSERT INTO files (id, account, name, content) VALUES (40, ?, 'kept', ?)", {account, old}},
            {"INSERT INTO uploads (account, name, content) VALUES (?, 'begun', 'half')", {account}},
            {"DELETE FROM totals WHERE name = 'file_bytes'"}});
    // Change has closed the service, so the file can go; the start then finds no contents beside
    // the database.
    QFile::remove(contents);
    Open();

    EXPECT_EQ(Download("kept"), old);
    EXPECT_EQ(Call("files/finish", File("begun")).value("number", 0), 0) << "the upload begun before";
    EXPECT_EQ(Download("begun"), "half");
    EXPECT_EQ(First(file, "SELECT count(*) FROM files WHERE content IS NOT NULL"), 0) << "left in the rows";
    // One for the kept file and one for the upload that has just been finished.
    EXPECT_EQ(First(contents, "SELECT count(*) FROM contents"), 2);
    // 9 MiB and 7 bytes are 9437191, and "half" adds 4, so the total is 9437195.
    EXPECT_EQ(First(file, "SELECT amount FROM totals WHERE name = 'file_bytes'"), old.size() + 4);
    // The body is exactly as large as a request may be, so it is the account's total that refuses
    // it.
    EXPECT_EQ(Backup("more", QByteArray(BackendRequest::MAX_BODY_BYTES, 'm')),
              static_cast<int>(EBackendError::TooLarge))
        << "the account's room counts the backups of before";
    // SQLite notes the highest id of an AUTOINCREMENT table here. The finished upload became a
    // file after number 40, so the mark must have moved on.
    EXPECT_GT(First(file, "SELECT seq FROM sqlite_sequence WHERE name = 'files'"), 40)
        << "a new file takes no id that was handed out before";
}

// The first half looks at the contents while the service runs, the second after a restart over
// leftovers planted by hand.
TEST_F(StoredFiles, ContentsThatNoRowNamesAreRemovedAtTheStartAndThoseLetGoOfAtOnce) {
    LogIn();
    const QByteArray kept(3 * 1024 * 1024, 'k');
    ASSERT_EQ(Backup("kept", kept), 0);
    ASSERT_EQ(Backup("replaced", "first"), 0);
    // The same name again: the contents of "first" lose their row and must go.
    ASSERT_EQ(Backup("replaced", "second"), 0);
    ASSERT_EQ(Backup("deleted", "gone"), 0);
    Call("files/delete", File("deleted"));
    EXPECT_EQ(Backup("refused", ""), static_cast<int>(EBackendError::Malformed));
    EXPECT_EQ(First(contents, "SELECT count(*) FROM contents"), 2) << "kept and the second of replaced";

    // What a stop leaves: contents all on the disk that no row names yet, and contents written half-way.
    service.reset();
    {
        // Stores 2 MiB without the service, so no row of the main database learns of them. The
        // block closes the contents before Change opens the same file.
        BackendContents beside(file);
        beside.Store(QByteArray(2 * 1024 * 1024, 'x'));
    }
    // Contents 900 claim 8 MiB but have a single piece of 1 MiB, as if the writing had stopped
    // early.
    Change(contents, {{"INSERT INTO contents (id, bytes) VALUES (900, 8388608)"},
                      {"INSERT INTO pieces (content, number, bytes) VALUES (900, 0, zeroblob(1048576))"}});
    Open();
    EXPECT_EQ(First(contents, "SELECT count(*) FROM contents"), 2);
    // 3 MiB of "kept" and the 6 bytes of "second" make 3145734. Counting the bytes as well shows
    // that the pieces went along with their contents, not just the rows that own them.
    EXPECT_EQ(First(contents, "SELECT sum(length(bytes)) FROM pieces"), kept.size() + 6);
    EXPECT_EQ(Download("kept"), kept);
    EXPECT_EQ(Download("replaced"), "second");
    // The leftovers were never part of the account's total, so removing them must not lower it.
    EXPECT_EQ(First(file, "SELECT amount FROM totals WHERE name = 'file_bytes'"), kept.size() + 6);
}
