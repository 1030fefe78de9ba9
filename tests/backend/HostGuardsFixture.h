#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>

#include "HostFixture.h"
#include "platform/net/HttpClient.h"

/// Requests that would hold the service up, lock a player out or pass for another, on loopback.
class HostGuards : public Host {
protected:
    /// Asks as another device would, with a session of its own.
    BackendJson AskAs(const QByteArray& session, const QString& operation, const BackendJson& fields) const {
        HttpTransport transport(m_Url);
        auto reply =
            transport.Send({BackendRequest::EMethod::Post, "api/" + operation, session, ToBytes(fields)});
        transport.AwaitAnswers();
        return BackendJson::parse(reply.get().body.toStdString());
    }
    /// A connection from `from`, one of loopback's addresses, that has sent `request` (or nothing).
    std::unique_ptr<QTcpSocket> Connect(const QByteArray& request = {},
                                        const QHostAddress& from = QHostAddress::LocalHost) const {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(from);
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
        EXPECT_TRUE(socket->waitForConnected()) << socket->errorString().toStdString();
        socket->write(request);
        socket->waitForBytesWritten();
        return socket;
    }
    static QByteArray Post(const QString& operation, const BackendJson& fields,
                           const QByteArray& session = {}) {
        return PostBytes(operation, ToBytes(fields), session);
    }
    static QByteArray PostBytes(const QString& operation, const QByteArray& body,
                                const QByteArray& session = {}) {
        const QByteArray authorization = session.isEmpty() ? "" : "Authorization: Bearer " + session + "\r\n";
        return "POST /api/" + operation.toUtf8() + " HTTP/1.1\r\nHost: x\r\n" + authorization +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
    static constexpr const char* STATUS = "GET /status HTTP/1.1\r\nHost: x\r\n\r\n";
    /// What the connection is answered within 15 s.
    static QByteArray AnswerOf(QTcpSocket& socket) {
        QByteArray answer;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 15'000 && !answer.contains("}")) {
            socket.waitForReadyRead(100);
            answer += socket.readAll();
        }
        return answer;
    }
    /// Registers a name from the player's device, which is then known to the name.
    void RegisterOnThisDevice(const std::string& name, const std::string& passphrase) const {
        const std::string token = Ask("user/register", {{"name", name}, {"passphrase", passphrase}})["token"];
        const BackendJson code = {{"code", Ask("user/code", {{"token", token}})["code"]}};
        ASSERT_TRUE(Ask("account/link-user", code).empty());
    }
    /// Holds the file's write lock while it lives, as another process that writes to the file would.
    struct HeldFile {
        explicit HeldFile(const QString& file) : database(QSqlDatabase::addDatabase("QSQLITE", "held")) {
            database.setDatabaseName(file);
            isHeld = database.open() && QSqlQuery(database).exec("BEGIN IMMEDIATE");
        }
        ~HeldFile() {
            QSqlQuery(database).exec("COMMIT");
            database.close();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase("held");
        }
        Q_DISABLE_COPY_MOVE(HeldFile)
        QSqlDatabase database;
        bool isHeld = false;
    };
    /// Starts the host again with each of its disk syncs held up this long.
    void StartWithSlowSyncs(int milliseconds) {
        Kill();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD",
                           QCoreApplication::applicationDirPath() + "/libstarstead-slow-sync.so");
        environment.insert("STARSTEAD_SYNC_DELAY_MS", QString::number(milliseconds));
        m_Process.setProcessEnvironment(environment);
        Start();
    }
    /// Changes the service's database while the host is down.
    void ChangeStore(const std::function<void(QSqlQuery&)>& work) {
        Kill();
        {
            QSqlDatabase store;
            if (TestStore() == ETestStore::File) {
                store = QSqlDatabase::addDatabase("QSQLITE", "administration");
                store.setDatabaseName(m_Database);
                ASSERT_TRUE(store.open());
            } else {
                store = DatabaseServer::Shared()->Connect(QUrl(m_Database).path().mid(1));
            }
            QSqlQuery query(store);
            work(query);
        }
        QSqlDatabase::removeDatabase("administration");
        Start();
    }
    /// Waits up to `seconds` for the peer to hang up, and answers how long that took, or nothing.
    static std::optional<double> SecondsToHangUp(QTcpSocket& socket, int seconds) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < seconds * 1000) {
            socket.waitForReadyRead(100);
            socket.readAll();
            if (socket.state() != QAbstractSocket::ConnectedState) {
                return static_cast<double>(waited.elapsed()) / 1000;
            }
        }
        return std::nullopt;
    }
    int StatusWithHeader(const QByteArray& authorization) const {
        QEventLoop loop;
        HttpClient::Send(
            {"POST", m_Url.resolved(QUrl("/api/inventory")), {{"Authorization", authorization}}, "{}"}, &loop,
            [&](const HttpResponse& response) { loop.exit(response.status); });
        return loop.exec();
    }
};
