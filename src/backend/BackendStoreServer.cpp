#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlError>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <utility>

#include "backend/BackendRefusal.h"
#include "backend/BackendStore.h"

// The store on a database server that several processes share: its connections and their recovery, its
// serializable transactions run again when the server gave them up, and the counts changed beside them.

namespace {

/// How often a transaction that a server gave up for another one runs again before the request fails.
constexpr int MOST_ATTEMPTS = 12;

}  // namespace

void BackendStore::OpenServer(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || url.path().size() < 2) {
        throw BackendRefusal(EBackendError::StorageFailed,
                             "The database address needs the form postgresql://user@host:port/name");
    }
    // The address's options (sslmode=require and the like) go to the server's client as they are.
    QStringList options;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        options.append(key + "=" + value);
    }
    for (Connection* connection : {&m_Connection, &m_Reader, &m_Beside}) {
        connection->Add("QPSQL");
        QSqlDatabase& database = connection->database;
        database.setHostName(url.host().isEmpty() ? "localhost" : url.host());
        database.setPort(url.port(5432));
        database.setUserName(url.userName(QUrl::FullyDecoded));
        database.setPassword(url.password(QUrl::FullyDecoded));
        database.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
        database.setConnectOptions(options.join(';'));
        if (!database.open()) {
            Fail(database.lastError());
        }
    }
    SetUpTransactions();
    SetUpBeside();
    CreateSchema();
    // A server that takes no writes says so when it is asked to.
    Transact([this] {
        Run("DELETE FROM totals WHERE name = 'writable'");
        Run("INSERT INTO totals (name, amount) VALUES ('writable', 1)");
    });
}

void BackendStore::Reconnect(Connection& connection) {
    if (!connection.isLost) {
        return;
    }
    // The statements prepared on the lost connection go with it.
    PreparedOn(connection).clear();
    connection.transient = QSqlQuery();
    connection.database.close();
    if (!connection.database.open()) {
        throw BackendRefusal(EBackendError::StorageFailed, "The service's database cannot be reached: " +
                                                               connection.database.lastError().text());
    }
    connection.isLost = false;
    const bool wasBeside = m_IsBeside.Exchange(&connection == &m_Beside);
    const bool wasReading = m_IsReading.Exchange(&connection == &m_Reader);
    try {
        &connection == &m_Beside ? SetUpBeside() : SetUpTransactions();
    } catch (...) {
        m_IsBeside.Exchange(wasBeside);
        m_IsReading.Exchange(wasReading);
        throw;
    }
    m_IsBeside.Exchange(wasBeside);
    m_IsReading.Exchange(wasReading);
}

void BackendStore::SetUpTransactions() {
    Execute("SET client_min_messages = warning", {});
    if (m_IsReading) {
        return;
    }
    // A process that stops in the middle of a transaction (a host that froze, a network that went silent)
    // would hold the rows that it took until the server noticed its connection gone, often hours, and every
    // request that needs one of them would wait as long: the server ends such a transaction, and a request
    // waits for a row at most a few seconds, and is then answered that the database is busy.
    Execute("SET idle_in_transaction_session_timeout = '10s'", {});
    Execute("SET lock_timeout = '5s'", {});
}

void BackendStore::SetUpBeside() {
    const bool wasBeside = m_IsBeside.Exchange(true);
    try {
        // A statement beside a transaction could wait for a row that this process's own open transaction
        // holds through another's, which no server sees as a deadlock; it gives up instead.
        Execute("SET lock_timeout = '2s'", {});
        // Its commit does not wait for the server's log to reach the disk, so that those who change the same
        // count do not wait for that either: the commit of the transaction after it takes it to the disk with
        // its own, and a change whose transaction did not commit is one that is taken back.
        Execute("SET synchronous_commit = off", {});
    } catch (...) {
        m_IsBeside.Exchange(wasBeside);
        throw;
    }
    m_IsBeside.Exchange(wasBeside);
}

template <typename Work>
auto BackendStore::OnItsOwn(Connection& connection, const Work& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            Reconnect(connection);
            return work();
        } catch (const Lost&) {
            if (attempt == 2) {
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service's database was lost; try again");
            }
        }
    }
}

void BackendStore::ReadOnServer(const std::function<void()>& work) {
    // What was read on a connection that was lost is read again on a new one.
    OnItsOwn(m_Reader, [&] {
        m_IsReading = true;
        try {
            Execute("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", {});
            work();
        } catch (...) {
            m_IsReading = false;
            if (!m_Reader.isLost) {
                m_Reader.database.rollback();
            }
            throw;
        }
        m_IsReading = false;
        m_Reader.database.rollback();
    });
}

void BackendStore::TransactOnServer(const std::function<void()>& work, EIsolation isolation) {
    m_Tallied.clear();
    // Serializable, because what a request checks before it writes (a balance, an allowance, a count of
    // sign-ins, whether an event was paid) must still hold when it commits, whichever process wrote beside
    // it. Work whose rules rows hold (an account's row taken first, a unique key) reads what is committed
    // instead, and then no other account's writes to the same pages of an index give it up.
    m_IsByRows = isolation == EIsolation::ReadCommitted;
    const auto done = qScopeGuard([this] { m_IsByRows = false; });
    const char* begin =
        m_IsByRows ? "BEGIN ISOLATION LEVEL READ COMMITTED" : "BEGIN ISOLATION LEVEL SERIALIZABLE";
    for (int attempt = 1;; ++attempt) {
        bool isCommitting = false;
        try {
            Reconnect(m_Connection);
            Execute(begin, {});
            work();
            isCommitting = true;
            Execute("COMMIT", {});
            m_Tallied.clear();
            return;
        } catch (const Conflict&) {
            m_Connection.database.rollback();
            if (attempt == MOST_ATTEMPTS) {
                UndoTallies();
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service's database is busy; try again");
            }
            // Those that collided start again at different times.
            QThread::usleep(QRandomGenerator::global()->bounded(1000U << std::min(attempt, 6)));
        } catch (const Lost&) {
            // The server kept nothing of a transaction whose connection it lost before the commit, which then
            // runs again on a new connection; of one lost in its commit, nobody can tell.
            if (isCommitting) {
                m_Tallied.clear();
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service lost its database as it committed the request, which may "
                                     "have taken effect");
            }
            if (attempt == MOST_ATTEMPTS) {
                UndoTallies();
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service's database was lost; try again");
            }
        } catch (...) {
            if (!m_Connection.isLost) {
                m_Connection.database.rollback();
            }
            UndoTallies();
            throw;
        }
    }
}

bool BackendStore::Tally(const char* sql, const QVariantList& arguments, const char* undo,
                         const QVariantList& undoArguments) {
    if (m_IsReading) {
        throw NeedsWriting();
    }
    if (!m_IsServer) {
        return Run(sql, arguments) > 0;
    }
    QString statement = QString::fromLatin1(sql);
    for (const QVariant& argument : arguments) {
        statement += QChar(0) + argument.toString();
    }
    if (std::ranges::any_of(m_Tallied,
                            [&](const Tallied& tallied) { return tallied.statement == statement; })) {
        return true;
    }
    if (RunBeside(sql, arguments) == 0) {
        return false;
    }
    m_Tallied.push_back({std::move(statement), undo, undoArguments});
    return true;
}

void BackendStore::Lock(const char* sql, const QVariantList& arguments) {
    if (m_IsServer && !m_IsReading) {
        Rows(sql, arguments);
    }
}

void BackendStore::Tidy(const char* sql, const QVariantList& arguments) {
    if (m_IsReading) {
        throw NeedsWriting();
    }
    if (!m_IsServer) {
        Run(sql, arguments);
        return;
    }
    // What is left is cleared by a later request.
    try {
        RunBeside(sql, arguments);
    } catch (const BackendRefusal&) {
    }
}

int BackendStore::RunBeside(const char* sql, const QVariantList& arguments) {
    return OnItsOwn(m_Beside, [&] {
        m_IsBeside = true;
        try {
            const int changed = Execute(sql, arguments).numRowsAffected();
            m_IsBeside = false;
            return changed;
        } catch (...) {
            m_IsBeside = false;
            throw;
        }
    });
}

void BackendStore::UndoTallies() {
    // Each undoes a change that was committed on its own; one that fails leaves its count high, which
    // refuses early rather than late.
    for (const Tallied& tallied : std::exchange(m_Tallied, {})) {
        if (tallied.undo == nullptr) {
            continue;
        }
        try {
            RunBeside(tallied.undo, tallied.undoArguments);
        } catch (const BackendRefusal&) {
        }
    }
}
