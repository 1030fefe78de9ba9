#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QPointer>
#include <QTcpSocket>
#include <QThreadPool>
#include <map>

#include "backend/BackendService.h"

/// Serves a BackendService over HTTP. The session travels in the header "Authorization: Bearer". Passphrases
/// are hashed on a few threads of their own, so that sign-ins never hold up the answers to other requests.
/// The requests that arrive together are committed together, with one journal sync for all of them, and
/// each is answered only once its work has reached the disk.
class BackendHost {
public:
    explicit BackendHost(BackendService& service);

    /// Starts listening and answers the port (port 0 picks a free one), or 0 with the reason in `error`.
    quint16 Listen(const QHostAddress& address, quint16 port, QString& error);

    static constexpr int HASHING_THREADS = 2;
    /// Beyond this many sign-ins waiting for their hash, more are refused at once.
    static constexpr int MAX_WAITING_HASHES = 16;
    /// And beyond this many from one address, so that one guesser cannot keep everybody else waiting.
    static constexpr int MAX_WAITING_HASHES_OF_SOURCE = 2;
    /// Sign-ins from devices that are known to their name have places of their own (again at most two from
    /// one address) and are hashed first: strangers who fill theirs keep no player out.
    static constexpr int MAX_WAITING_HASHES_OF_KNOWN_DEVICES = 8;

private:
    /// A request on its way to its answer.
    struct Answering {
        BackendRequest request;
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        int hashes = 0;  ///< made for it so far
    };
    /// A reply that waits for its group's commit.
    struct Unsynced {
        std::shared_ptr<Answering> answering;
        BackendReply reply;
    };
    /// A request whose second pass finds yet another passphrase to hash is refused as busy.
    static constexpr int MAX_HASHES_OF_ONE = 2;

    /// The sign-ins of one kind that wait for their hash, in all and by address.
    struct Places {
        int most;
        int waiting = 0;
        std::map<QString, int> waitingBySource;

        bool Take(const QString& source);
        void Give(const QString& source);
    };

    void Answer(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    /// Answers, or has the passphrase hashed that the next pass needs.
    void Proceed(const std::shared_ptr<Answering>& answering, BackendService::Begun begun, bool grouped);
    /// Runs `work` in the open group and answers whether it stored or read anything there.
    bool Grouped(const std::function<void()>& work);
    /// Sends the reply now, or after the group's commit when it is `grouped`.
    void Send(const std::shared_ptr<Answering>& answering, BackendReply reply, bool grouped);
    void CommitGroup();

    BackendService& m_Service;
    QThreadPool m_Hashers;
    Places m_StrangersPlaces{MAX_WAITING_HASHES, 0, {}};
    Places m_KnownDevicesPlaces{MAX_WAITING_HASHES_OF_KNOWN_DEVICES, 0, {}};
    std::vector<Unsynced> m_Unsynced;
    QHttpServer m_Server;
};
