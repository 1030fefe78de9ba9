#pragma once

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

/// Which database the host tests run the service on, from STARSTEAD_TEST_STORE: an SQLite file ("sqlite",
/// the default), a PostgreSQL server ("postgres"), or two processes sharing one server ("postgres-pair").
enum class ETestStore { File, Server, SharedServer };

inline ETestStore TestStore() {
    const QByteArray store = qgetenv("STARSTEAD_TEST_STORE");
    return store == "postgres"        ? ETestStore::Server
           : store == "postgres-pair" ? ETestStore::SharedServer
                                      : ETestStore::File;
}

/// A PostgreSQL server of the tests' own, in a temporary folder, listening on a loopback port, and stopped
/// when the tests end. Root may not run one, so root runs it as the unprivileged user "nobody".
class DatabaseServer {
public:
    /// The one server of this test program, started when first asked for; null, having said why, when it
    /// cannot be: the test is then skipped, or fails under CI, which must run it.
    static DatabaseServer* Shared() {
        static std::unique_ptr<DatabaseServer> server = Start();
        return server.get();
    }

    ~DatabaseServer() { Control({"stop", "-m", "fast"}); }

    /// A new, empty database on the server, as the service's --database address.
    QString NewDatabase() {
        const QString name = QString("test%1").arg(++m_Databases);
        {
            QSqlQuery create(Connect("postgres"));
            EXPECT_TRUE(create.exec("CREATE DATABASE " + name)) << create.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("administration");
        return QString("postgresql://%1@127.0.0.1:%2/%3").arg(USER).arg(m_Port).arg(name);
    }

    /// A connection of the test's own to a database of the server, named "administration".
    QSqlDatabase Connect(const QString& database) const {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QPSQL", "administration");
        connection.setHostName("127.0.0.1");
        connection.setPort(m_Port);
        connection.setUserName(USER);
        connection.setDatabaseName(database);
        EXPECT_TRUE(connection.open()) << connection.lastError().text().toStdString();
        return connection;
    }

    /// Stops the server, dropping every connection to it, and starts it again on the same port.
    bool Restart() {
        return Control({"restart", "-w", "-t", "60", "-m", "fast", "-l", m_Folder.filePath("log")}) == 0;
    }

    /// What the server has logged so far: its errors, among them each transaction that it gave up.
    QByteArray Log() const {
        QFile log(m_Folder.filePath("log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    /// Why there is no server, when Shared answers none.
    static QString WhyMissing() { return "PostgreSQL cannot be started here: " + Missing(); }

private:
    static constexpr const char* USER = "starstead";

    static QString Binaries() {
        const QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return versions.isEmpty() ? QString() : "/usr/lib/postgresql/" + versions.last() + "/bin";
    }
    static QString& Missing() {
        static QString missing;
        return missing;
    }

    static std::unique_ptr<DatabaseServer> Start() {
        auto server = std::unique_ptr<DatabaseServer>(new DatabaseServer());
        if (!server->Initialise()) {
            return nullptr;
        }
        return server;
    }

    bool Initialise() {
        m_Binaries = Binaries();
        if (m_Binaries.isEmpty() || !QFile::exists(m_Binaries + "/initdb")) {
            Missing() = "its programs (initdb, pg_ctl) are not installed; install the postgresql package";
            return false;
        }
        if (!QSqlDatabase::isDriverAvailable("QPSQL")) {
            Missing() = "Qt's driver for it is not installed; install libqt6sql6-psql";
            return false;
        }
        m_Data = m_Folder.filePath("data");
        if (geteuid() == 0 && QProcess::execute("chown", {"nobody", m_Folder.path()}) != 0) {
            Missing() = "its folder could not be given to the user nobody";
            return false;
        }
        if (Run("initdb", {"-D", m_Data, "-U", USER, "--auth=trust", "--no-sync", "-E", "UTF8"}) != 0) {
            Missing() = "initdb failed";
            return false;
        }
        // A free port may be taken by another program before the server listens on it; then another is tried.
        for (int attempt = 1;; ++attempt) {
            {
                QTcpServer probe;
                probe.listen(QHostAddress::LocalHost);
                m_Port = probe.serverPort();
            }
            const QString options = QString("-k %1 -c listen_addresses=127.0.0.1 -p %2 -c fsync=off")
                                        .arg(m_Folder.path())
                                        .arg(m_Port);
            if (Control({"start", "-w", "-t", "60", "-l", m_Folder.filePath("log"), "-o", options}) == 0) {
                m_IsRunning = true;
                return true;
            }
            QFile log(m_Folder.filePath("log"));
            log.open(QIODevice::ReadOnly);
            const QString told = QString::fromUtf8(log.readAll().right(2000));
            if (attempt == 5 || !told.contains("Address already in use")) {
                Missing() = "the server did not start: " + told;
                return false;
            }
            log.close();
            log.remove();
        }
    }

    int Control(const QStringList& arguments) {
        if (!m_IsRunning && arguments.first() == "stop") {
            return 0;
        }
        return Run("pg_ctl", QStringList{"-D", m_Data} + arguments);
    }

    int Run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        if (geteuid() == 0) {
            process.start("runuser",
                          QStringList{"-u", "nobody", "--", m_Binaries + "/" + program} + arguments);
        } else {
            process.start(m_Binaries + "/" + program, arguments);
        }
        process.waitForFinished(120000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir m_Folder;
    QString m_Binaries;
    QString m_Data;
    quint16 m_Port = 0;
    int m_Databases = 0;
    bool m_IsRunning = false;
};
