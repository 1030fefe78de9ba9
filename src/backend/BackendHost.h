#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QThreadPool>
#include <map>
#include <mutex>

#include "backend/BackendService.h"
#include "backend/BackendWriter.h"
#include "backend/HttpConnection.h"

/// Serves a BackendService over HTTP. The session travels in the header "Authorization: Bearer". A request is
/// checked from its head, before its body arrives (its operation, the size that this takes, its session);
/// its JSON is read, and passphrases are hashed, on threads of their own, so that neither holds up the
/// answers to other requests.
/// Reads are answered on the thread that answers requests, from what has reached the disk; transactions run
/// in turn on a thread of their own (BackendWriter), those that arrive together committed together with one
/// journal sync, and each is answered only once its work has reached the disk.
class BackendHost {
public:
    explicit BackendHost(BackendService& service);
    ~BackendHost();
    Q_DISABLE_COPY_MOVE(BackendHost)

    /// Starts listening and answers the port (port 0 picks a free one), or 0 with the reason in `error`.
    /// `isShared`: other processes may listen on the same address and port, and the system hands each new
    /// connection to one of them.
    quint16 Listen(const QHostAddress& address, quint16 port, QString& error, bool isShared = false);

    static constexpr int HASHING_THREADS = 2;
    /// Beyond this many sign-ins waiting for their hash, more are refused at once.
    static constexpr int MAX_WAITING_HASHES = 16;
    /// And beyond this many from one address, so that one guesser cannot keep everybody else waiting.
    static constexpr int MAX_WAITING_HASHES_OF_SOURCE = 2;
    /// Sign-ins from devices that are known to their name have places of their own (again at most two from
    /// one address) and are hashed first: strangers who fill theirs keep no player out.
    static constexpr int MAX_WAITING_HASHES_OF_KNOWN_DEVICES = 8;
    static constexpr int PARSING_THREADS = 2;
    /// A body up to this size is read on the answering thread: that takes some microseconds, less than
    /// handing it to another thread and back, which on a busy machine waits for the system to run that
    /// thread.
    static constexpr qsizetype INLINE_PARSE_BYTES = 16 * 1024;
    /// An answer larger than this is sent only while the answers that wait to be sent, of all connections,
    /// stay within MAX_UNSENT_BYTES with it; otherwise it is refused as busy.
    static constexpr qint64 SMALL_ANSWER_BYTES = 64 * 1024;
    static constexpr qint64 MAX_UNSENT_BYTES = 64 * 1024 * 1024;
    /// The bodies of the requests that wait for the writer may take this much; beyond it, a request with a
    /// body is refused as busy.
    static constexpr qint64 MAX_WAITING_BYTES = 64 * 1024 * 1024;

private:
    /// A request on its way to its answer.
    struct Answering {
        BackendRequest request;
        QPointer<HttpConnection> connection;
        int hashes = 0;  ///< made for it so far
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

    std::optional<ServedAnswer> Check(const ServedRequest& head);
    void Answer(ServedRequest request, const QPointer<HttpConnection>& connection);
    /// Has the body's JSON read on a parsing thread, and then begins to answer.
    void Parse(const std::shared_ptr<Answering>& answering);
    void Begin(const std::shared_ptr<Answering>& answering);
    /// Has an upload's body written apart on the writer's thread for contents, a piece in each turn, and then
    /// its request written.
    void StoreContents(const std::shared_ptr<Answering>& answering,
                       const std::shared_ptr<BackendContents::Storing>& storing);
    /// Has an upload refused for lack of room counted toward the account's pace.
    void CountRefusedUpload(qint64 account);
    /// Has `work`, a pass of the request, run by the writer, and then proceeds.
    void Write(const std::shared_ptr<Answering>& answering, BackendWriter::Work work);
    /// Answers, or has the passphrase hashed that the next pass needs.
    void Proceed(const std::shared_ptr<Answering>& answering, BackendService::Begun begun);
    void Send(const std::shared_ptr<Answering>& answering, BackendReply reply);

    BackendService& m_Service;
    QThreadPool m_Hashers;
    QThreadPool m_Parsers;
    Places m_StrangersPlaces{MAX_WAITING_HASHES, 0, {}};
    Places m_KnownDevicesPlaces{MAX_WAITING_HASHES_OF_KNOWN_DEVICES, 0, {}};
    /// Uploads refused for lack of room, by account: those that wait for the writer to take their count, and
    /// all whose count has not yet reached the store, which the next head's check adds to the stored pace.
    std::mutex m_RefusedMutex;
    std::map<qint64, int> m_RefusedUploads;
    std::map<qint64, int> m_UncountedUploads;
    QObject m_Context;  ///< of the work that returns to this thread
    std::unique_ptr<BackendWriter> m_Writer;
    std::unique_ptr<HttpFront> m_Front;
};
