#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "backend/BackendJson.h"
#include "backend/BackendProtocol.h"
#include "backend/Secrets.h"
#include "platform/services/HttpTransport.h"

/// The real starstead-backend program, reached over loopback, with one player logged in to it.
class Host : public testing::Test {
protected:
    void SetUp() override {
        Start();
        m_Session = LogIn();
    }
    void TearDown() override { Kill(); }

    void Start(const QStringList& options = {"--developer"}) {
        m_Process.start(QCoreApplication::applicationDirPath() + "/starstead-backend",
                        QStringList{"--db", m_Folder.filePath("host.db"), "--port", "0"} + options);
        ASSERT_TRUE(m_Process.waitForReadyRead());
        m_Url = QUrl(QString::fromUtf8(m_Process.readLine()).trimmed().section(' ', -1));
    }
    void Kill() {
        m_Process.kill();
        m_Process.waitForFinished();
    }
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
        HttpTransport transport(m_Url);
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
    static EBackendError ErrorOf(const BackendJson& answer) {
        return EBackendError(answer.value("number", 0));
    }

    QTemporaryDir m_Folder;
    QProcess m_Process;
    QUrl m_Url;
    QByteArray m_Session;
};
