#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class BackendContents;
struct sqlite3;
class QSqlError;

/// The service's database: an SQLite file, or a PostgreSQL server that several processes may share.
/// Statements are literals with '?' placeholders in SQL that both understand; any failure throws a
/// BackendRefusal. Its reads (Read) may run on one thread while its transactions run on another.
class BackendStore {
public:
    using Row = QVariantList;

    /// Opens the database, creating it and its tables when they are missing: a `postgresql://` address
    /// (user, password, host, port, database name, and `?sslmode=` and the like as the server's client
    /// takes them), or else the name of an SQLite file.
    explicit BackendStore(const QString& database);
    ~BackendStore();

    static bool IsServerAddress(const QString& database);
    Q_DISABLE_COPY_MOVE(BackendStore)

    /// Runs a statement and answers how many rows it changed.
    int Run(const char* sql, const QVariantList& arguments = {});
    /// Runs an INSERT and answers the new row's id.
    qint64 Insert(const char* sql, const QVariantList& arguments);
    QList<Row> Rows(const char* sql, const QVariantList& arguments = {});
    std::optional<Row> FirstRow(const char* sql, const QVariantList& arguments = {});

    /// Commits everything that `work` changes, or nothing when it throws. While a group is open, `work`
    /// joins it instead and is committed with it. On a server, `work` runs serializable, as if no other
    /// transaction ran beside it, and runs again when the server gave it up for one that did.
    void Transact(const std::function<void()>& work);
    /// Commits like Transact, for work whose rules are held by rows rather than by a snapshot: the row of an
    /// account that it takes (Lock) before it changes anything of the account, the unique keys of the rows
    /// that it makes, and counts that single statements change within their own limits (Tally, a board's
    /// counts). On a server it runs at READ COMMITTED: each statement sees all that was committed before it,
    /// and nothing that others write beside it gives it up. A row that another transaction made meanwhile
    /// under the same key makes it run again, and it then finds that row. On a file it is Transact.
    void TransactByRows(const std::function<void()>& work);

    /// Changes a count that many requests change at once (new accounts, the bytes of all backups) by `sql`, a
    /// statement that holds its own condition (a limit), and answers whether it changed a row. On a server it
    /// runs beside the transaction and is committed at once, so that requests that change the same count wait
    /// for each other's statement instead of giving each other up; when the transaction is given up for good,
    /// `undo` (unless null) takes the change back, and when it runs again, the count is not changed twice. A
    /// row that this changes must never be written inside a transaction. On a file it is part of the
    /// transaction.
    bool Tally(const char* sql, const QVariantList& arguments, const char* undo,
               const QVariantList& undoArguments);
    /// Takes, on a server, the rows that `sql` locks (a SELECT ... FOR NO KEY UPDATE) until the transaction
    /// ends. Transactions that each take such a row before any other wait for each other in turn, where two
    /// that changed the same rows in different orders could each hold a row that the other waits for. On a
    /// file, whose transaction has the file to itself, and while reading, it does nothing.
    void Lock(const char* sql, const QVariantList& arguments);
    /// Clears rows that have expired, of any account, beside the transaction on a server, where reading over
    /// rows that other requests write would make them collide. On a file it is part of the transaction.
    void Tidy(const char* sql, const QVariantList& arguments);

    /// What Read throws, having changed nothing, when its work would write.
    struct NeedsWriting {};
    /// Runs `work`, which may only read, on a second connection. That one sees only what was committed
    /// before, never the work of an open group: a commit becomes visible to it only once the journal holds it
    /// on the disk. So what `work` reads may be answered at once, without waiting for a group's commit, and
    /// while it is made on another thread.
    void Read(const std::function<void()>& work);

    /// Groups the work of the next transactions into one, so that many writes cost one journal sync. The
    /// group is begun by the first transaction that joins it. A server groups its syncs itself, and there
    /// every transaction is committed on its own.
    void OpenGroup();
    /// How many transactions have joined the group since it was opened; they wait for CommitGroup.
    int GroupedTransactions() const { return m_Grouped; }
    /// Commits the group's work, with its journal synced, and closes the group; throws a BackendRefusal, and
    /// keeps nothing of the group, when that fails.
    void CommitGroup();
    /// Copies what it can of a file's journal into it, and of the journal of the contents beside it, on
    /// connections of their own, so it may run on another thread while transactions go on.
    void Checkpoint() const;

    /// Where a file keeps its stored files' contents, apart from its rows; none on a server, whose rows hold
    /// them.
    BackendContents* Contents() const { return m_Contents.get(); }
    /// Notes contents that a transaction's rows may stop naming; once it has been committed or given up,
    /// TakeReleasedContents hands them to whoever removes those that no row names anymore.
    void ReleaseContents(qint64 id) { m_Released.push_back(id); }
    std::vector<qint64> TakeReleasedContents() { return std::exchange(m_Released, {}); }

private:
    /// Owns the named Qt connection, so that it is also released when opening fails half-way.
    struct Connection {
        Connection() = default;
        ~Connection();
        void Add(const char* driver);
        Q_DISABLE_COPY_MOVE(Connection)
        QSqlDatabase database;
        QSqlQuery transient;  ///< of a statement that is not kept
        bool isLost = false;
    };

    /// A flag of the thread that reads it: reads and transactions run on threads of their own.
    class ThreadFlag {
    public:
        operator bool() const { return Raised().contains(this); }
        ThreadFlag& operator=(bool isRaised) {
            Exchange(isRaised);
            return *this;
        }
        /// Sets the flag and answers what it was.
        bool Exchange(bool isRaised) {
            return isRaised ? !Raised().insert(this).second : Raised().erase(this) > 0;
        }

    private:
        static std::unordered_set<const ThreadFlag*>& Raised() {
            thread_local std::unordered_set<const ThreadFlag*> raised;
            return raised;
        }
    };

    /// What Execute throws, on a server, when the transaction was given up for another one.
    struct Conflict {};
    /// What Execute throws when a server's connection was lost (the server restarted, or the network failed),
    /// having marked the connection to be opened again.
    struct Lost {};

    void OpenFile(const QString& file);
    void OpenServer(const QString& address);
    /// Opens again a server's connection that was lost, or throws a BackendRefusal while the server is away.
    void Reconnect(Connection& connection);
    /// The connection that statements run on now, and the statements prepared on it.
    Connection& Current();
    std::unordered_map<QString, QSqlQuery>& PreparedOn(const Connection& connection);
    /// Runs `work` on the connection beside the transactions or the reader's, once more when the connection
    /// was lost before.
    template <typename Work>
    auto OnItsOwn(Connection& connection, const Work& work);
    void CreateSchema();
    void ChangeSchema();
    void RunSchemaStatement(const char* statement);
    /// The query stays the store's, and is good until the next statement.
    QSqlQuery& Execute(const char* sql, const QVariantList& arguments);
    QSqlQuery& Execute(const QString& sql, const QVariantList& arguments);
    enum class EIsolation { Serializable, ReadCommitted };
    void TransactOnServer(const std::function<void()>& work, EIsolation isolation);
    void TransactOnFile(const std::function<void()>& work);
    /// Reads on a server, again on a new connection when the one it read on was lost.
    void ReadOnServer(const std::function<void()>& work);
    void ReadOnFile(const std::function<void()>& work);
    [[noreturn]] static void Fail(const QSqlError& error);
    /// Runs `sql` on the connection beside the transactions, committed at once.
    int RunBeside(const char* sql, const QVariantList& arguments);
    /// Sets up the connection of the transactions, or the reader's.
    void SetUpTransactions();
    void SetUpBeside();
    /// Takes back the tallies of a transaction that was given up.
    void UndoTallies();
    /// `table` and `column` are literals of this file's schema. Answers whether the column was added.
    bool AddColumnIfMissing(const QString& table, const QString& column, const char* alteration);
    bool HasColumn(const QString& table, const QString& column);
    /// Gives the files and uploads of an earlier version the sizes of their contents, and lets a file's rows
    /// name contents kept apart.
    void ChangeFilesSchema();
    /// Moves the contents that rows of an earlier version hold into the file of contents.
    void MoveContentsApart();
    /// Throws a BackendRefusal for a file that is damaged or cannot be written, so that the service does not
    /// start on it only to fail every change.
    void RequireSoundAndWritable();
    static sqlite3* Handle(const Connection& connection);

    Connection m_Connection;
    Connection m_Reader;
    Connection m_Beside;  ///< on a server, of Tally and Tidy
    /// The statements prepared on each connection of a server, by their text; declared after the
    /// connections, so that they are released first.
    std::unordered_map<QString, QSqlQuery> m_Prepared;
    std::unordered_map<QString, QSqlQuery> m_PreparedForReading;
    std::unordered_map<QString, QSqlQuery> m_PreparedBeside;
    bool m_IsServer = false;
    ThreadFlag m_IsReading;
    ThreadFlag m_IsBeside;
    struct Tallied {
        QString statement;  ///< the tally's statement and arguments, which a run again finds
        const char* undo;
        QVariantList undoArguments;
    };
    /// Whether the transaction on a server runs at READ COMMITTED.
    bool m_IsByRows = false;
    /// The tallies of the transaction on a server.
    std::vector<Tallied> m_Tallied;
    bool m_IsGrouping = false;
    bool m_IsGroupBegun = false;
    int m_Grouped = 0;
    /// A transaction of the group failed so that the group could not go on (SQLite gave the whole of it up).
    bool m_IsGroupLost = false;
    /// Of 4 KB each: a store that commits alone copies its journal past 4 MB, as SQLite would; a host that
    /// groups, which copies on another thread, past 32 MB between two groups.
    static constexpr int COPIED_FRAMES = 1000;
    static constexpr int MOST_JOURNAL_FRAMES = 8192;
    sqlite3* m_Checkpointer = nullptr;
    /// In the journal after the last commit.
    int m_JournalFrames = 0;
    std::unique_ptr<BackendContents> m_Contents;
    std::vector<qint64> m_Released;
};
