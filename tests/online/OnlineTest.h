#pragma once

#include "backend/BackendService.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "platform/device/KeyValueStore.h"
#include "platform/services/BackendClient.h"
#include "platform/text/Content.h"
#include "tests/support/SceneTest.h"

/// The real client on one real service, with a way between them that a test can cut or tamper with. A test
/// may go through several installations.
class OnlineTest : public SceneTest {
protected:
    using Code = OnlineServices_ErrorCodes;

    OnlineTest() { Start(); }

    /// Quits the game, if it runs, and starts it again.
    void Start() {
        m_Scene.reset();
        m_Scene = std::make_unique<Scene>();
        BackendClient::Connect(std::make_unique<Wire>(*this));
        Add<SaveGame>();
        Add<OnlineServices>();
        RunSeconds(1);
    }

    void StartFreshInstallation() {
        KeyValueStore::DeleteAll();
        Device::SetDataFolder(m_Folders.emplace_back().path());
        Start();
    }

    /// Runs the request and some frames, and answers every code that its callback heard.
    QList<Code> Answers(const std::function<void(OnlineServicesGenericCallback)>& request) {
        const auto codes = std::make_shared<QList<Code>>();
        request([codes](Code code, const QString& message) {
            EXPECT_TRUE(code == Code::CS_False || message.isEmpty() == (code == Code::NoError));
            codes->append(code);
        });
        RunFrames(10);
        return *codes;
    }

    /// A callback of a spend that gives what was paid for.
    static OnlineServicesSpendCallback Giving(const OnlineServicesGenericCallback& callback) {
        return [callback](Code code, const QString& message) {
            callback(code, message);
            return true;
        };
    }

    QList<Code> Spend(int amount) {
        return Answers([=](const OnlineServicesGenericCallback& callback) {
            OnlineServices::SpendEnergyCells("PurchaseShip", Giving(callback), amount);
        });
    }

    void Refocus() {
        Device::SetInForeground(false);
        Device::SetInForeground(true);
        RunFrames(10);
    }

    bool m_IsServiceDown = false;
    /// Answers that take the place of the service's, by path.
    QMap<QString, BackendReply> m_Forged;
    QStringList m_SentPaths;

    /// The way to the service and back.
    virtual BackendReply Deliver(const BackendRequest& request) {
        return m_Service.Handle(request, Device::UtcNow().addSecs(m_ServiceAheadSeconds));
    }

    /// How far the service's clock runs ahead of the device's, as hours of play would move it.
    qint64 m_ServiceAheadSeconds = 0;

private:
    class Wire : public BackendTransport {
    public:
        explicit Wire(OnlineTest& test) : m_Test(test) {}

        std::future<BackendReply> Send(const BackendRequest& request) override {
            std::promise<BackendReply> reply;
            reply.set_value(m_Test.Handle(request));
            return reply.get_future();
        }
        void AwaitAnswers() override {}
        bool IsLocal() const override { return !m_Test.m_IsServiceDown; }

    private:
        OnlineTest& m_Test;
    };

    BackendReply Handle(const BackendRequest& request) {
        m_SentPaths.append(request.path);
        if (m_IsServiceDown) {
            return BackendReply::Failure(EBackendError::Unreachable, "down");
        }
        return m_Forged.contains(request.path) ? m_Forged[request.path] : Deliver(request);
    }

    std::deque<QTemporaryDir> m_Folders;
    /// As the game's own service, which pays by the economy's tables alone.
    BackendService m_Service{m_DataFolder.filePath("shared.db"),
                             Economy::Parse(Content::ReadText("data/economy.json").toUtf8()),
                             1,
                             {.developerFunctions = true}};
};
