#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DatabaseServer.h"
#include "backend/BackendJson.h"
#include "backend/BackendProtocol.h"
#include "backend/Secrets.h"
#include "platform/services/HttpTransport.h"

/// The real starstead-backend program, reached over loopback, with one player logged in to it. Under
/// STARSTEAD_TEST_STORE it runs on a PostgreSQL server of the tests' own, or as two processes sharing one,
/// which then take the requests in turn.
class Host : public testing::Test {
protected:
    void SetUp() override {
        Start();
        if (!IsSkipped() && !HasFatalFailure()) {
            m_Session = LogIn();
        }
    }
    void TearDown() override { Kill(); }

    /// Skips the test, or fails it, when it needs a server that there is not.
    void Start(const QStringList& options = {"--developer"}) {
        if (m_Database.isEmpty()) {
            ChooseDatabase();
        }
        if (m_Database.isEmpty()) {
            return;
        }
        m_Urls.clear();
        for (QProcess* process : {&m_Process, &m_Partner}) {
            if (process == &m_Partner && TestStore() != ETestStore::SharedServer) {
                break;
            }
            process->start(QCoreApplication::applicationDirPath() + "/starstead-backend",
                           QStringList{"--database", m_Database, "--port", "0"} + options);
            ASSERT_TRUE(process->waitForReadyRead(30000)) << process->readAllStandardError().toStdString();
            m_Urls.append(QUrl(QString::fromUtf8(process->readLine()).trimmed().section(' ', -1)));
        }
        m_Url = m_Urls.first();
    }
    void ChooseDatabase() {
        if (TestStore() == ETestStore::File) {
            m_Database = m_Folder.filePath("host.db");
            return;
        }
        DatabaseServer* server = DatabaseServer::Shared();
        // CI must run these; elsewhere they are skipped, saying why.
        if (server == nullptr && qgetenv("CI") == "true") {
            FAIL() << DatabaseServer::WhyMissing().toStdString();
        }
        if (server == nullptr) {
            GTEST_SKIP() << DatabaseServer::WhyMissing().toStdString();
        }
        m_Database = server->NewDatabase();
    }
    void Kill() {
        for (QProcess* process : {&m_Process, &m_Partner}) {
            process->kill();
            process->waitForFinished();
        }
    }
    /// The address of the process that the `index`th request goes to, in turn when there are two.
    QUrl UrlFor(qsizetype index) const { return m_Urls.isEmpty() ? m_Url : m_Urls[index % m_Urls.size()]; }
    QByteArray LogIn() const {
        const BackendJson login =
            Ask("login/device",
                {{"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}});
        return QByteArray::fromStdString(login.at("session"));
    }
    BackendRequest Request(const QString& operation, const BackendJson& fields) const {
        return {BackendRequest::EMethod::Post, "api/" + operation, m_Session, ToBytes(fields)};
    }
    BackendJson Ask(const QString& operation, const BackendJson& fields = BackendJson::object()) const {
        HttpTransport transport(UrlFor(m_Asked++));
        auto reply = transport.Send(Request(operation, fields));
        transport.AwaitAnswers();
        return BackendJson::parse(reply.get().body.toStdString());
    }
    BackendJson Function(const char* name, const BackendJson& parameters = BackendJson::object()) const {
        return Ask("function", {{"function", name}, {"parameters", parameters}});
    }
    qint64 Cells() const { return Ask("inventory")["balances"]["EC"]; }
    int Count(const std::string& itemId) const {
        const BackendJson inventory = Ask("inventory");
        for (const BackendJson& stack : inventory["items"]) {
            if (stack["itemId"] == itemId) {
                return stack["uses"];
            }
        }
        return 0;
    }
    /// How often the server found the service's transactions each waiting for another's rows and gave one up,
    /// once the processes have ended (their connections report it as they close); 0 on a file.
    int Deadlocks() {
        if (TestStore() == ETestStore::File) {
            return 0;
        }
        Kill();
        int deadlocks = -1;
        {
            QSqlQuery query(DatabaseServer::Shared()->Connect("postgres"));
            EXPECT_TRUE(query.exec("SELECT deadlocks FROM pg_stat_database WHERE datname = '" +
                                   m_Database.section('/', -1) + "'"));
            deadlocks = query.next() ? query.value(0).toInt() : -1;
        }
        QSqlDatabase::removeDatabase("administration");
        return deadlocks;
    }
    /// Where the server's log has got to, for GivenUpSince; 0 on a file.
    static qsizetype LogMark() {
        return TestStore() == ETestStore::File ? 0 : DatabaseServer::Shared()->Log().size();
    }
    /// How many transactions the server gave up for others that ran beside them (each then runs again) since
    /// `mark`; 0 on a file, whose transactions run one after another.
    static qsizetype GivenUpSince(qsizetype mark) {
        if (TestStore() == ETestStore::File) {
            return 0;
        }
        return DatabaseServer::Shared()->Log().mid(mark).count("could not serialize access");
    }
    static EBackendError ErrorOf(const BackendJson& answer) {
        return EBackendError(answer.value("number", 0));
    }

    QTemporaryDir m_Folder;
    /// The file's name, or the server's address.
    QString m_Database;
    QProcess m_Process;
    QProcess m_Partner;  ///< sharing the server with m_Process
    QList<QUrl> m_Urls;
    QUrl m_Url;
    mutable qsizetype m_Asked = 0;
    QByteArray m_Session;
};
