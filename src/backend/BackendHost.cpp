#include "backend/BackendHost.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/BackendService.h"

namespace {

/// The token of "Authorization: Bearer <token>", and nothing for a header of any other form.
QByteArray SessionOf(const QByteArray& header) {
    static const QByteArray SCHEME = "Bearer ";
    const QByteArray token = header.mid(SCHEME.size());
    const bool isWellFormed = header.startsWith(SCHEME) && !token.isEmpty() &&
                              std::ranges::none_of(token, [](char c) { return c <= ' ' || c > '~'; });
    return isWellFormed ? token : QByteArray();
}

std::optional<BackendRequest::EMethod> MethodOf(const QByteArray& method) {
    if (method == "GET") {
        return BackendRequest::EMethod::Get;
    }
    if (method == "PUT") {
        return BackendRequest::EMethod::Put;
    }
    if (method == "POST") {
        return BackendRequest::EMethod::Post;
    }
    return std::nullopt;
}

ServedAnswer AnswerOf(const BackendReply& reply) {
    return {reply.status, reply.body};
}

}  // namespace

BackendHost::BackendHost(BackendService& service)
    : m_Service(service), m_Writer(std::make_unique<BackendWriter>(service, m_Context)) {
    m_Hashers.setMaxThreadCount(HASHING_THREADS);
    m_Parsers.setMaxThreadCount(PARSING_THREADS);
}

BackendHost::~BackendHost() {
    // Work on other threads reports back to m_Context, which goes first; what is under way is waited for.
    m_Writer.reset();
    m_Parsers.waitForDone();
    m_Hashers.waitForDone();
}

namespace {

/// A listening socket that other processes may also listen on (SO_REUSEPORT), or -1 with `error` set.
int SharedListener(const QHostAddress& address, quint16 port, int backlog, QString& error) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* inet6 = reinterpret_cast<sockaddr_in6*>(&storage);
        inet6->sin6_family = AF_INET6;
        inet6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&inet6->sin6_addr, &bytes, sizeof(bytes));
        length = sizeof(sockaddr_in6);
    } else {
        auto* inet = reinterpret_cast<sockaddr_in*>(&storage);
        inet->sin_family = AF_INET;
        inet->sin_port = htons(port);
        inet->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    }
    const int socket = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes)) != 0 ||
        setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof(yes)) != 0 ||
        bind(socket, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(socket, backlog) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        if (socket >= 0) {
            close(socket);
        }
        return -1;
    }
    return socket;
}

}  // namespace

quint16 BackendHost::Listen(const QHostAddress& address, quint16 port, QString& error, bool isShared) {
    auto front =
        std::make_unique<HttpFront>([this](const ServedRequest& head) { return Check(head); },
                                    [this](ServedRequest request, const QPointer<HttpConnection>& to) {
                                        Answer(std::move(request), to);
                                    });
    // Connections that arrive while the thread is busy wait for it in the system's queue; one that found the
    // queue full would try again only a second or three later.
    front->setListenBacklogSize(HttpFront::MAX_CONNECTIONS);
    if (isShared) {
        const int socket = SharedListener(address, port, HttpFront::MAX_CONNECTIONS, error);
        if (socket < 0) {
            return 0;
        }
        if (!front->setSocketDescriptor(socket)) {
            error = front->errorString();
            close(socket);
            return 0;
        }
    } else if (!front->listen(address, port)) {
        error = front->errorString();
        return 0;
    }
    m_Front = std::move(front);
    return m_Front->serverPort();
}

std::optional<ServedAnswer> BackendHost::Check(const ServedRequest& head) {
    const auto method = MethodOf(head.method);
    if (!method) {
        return AnswerOf(BackendReply::Failure(EBackendError::Malformed, "Only GET, PUT and POST are served"));
    }
    const BackendRequest request{*method, head.path, SessionOf(head.authorization), {}, head.peer};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 refusedUploader = 0;
    std::optional<BackendReply> refusal =
        m_Service.Admit(request, head.contentLength, now, &refusedUploader, [this](qint64 account) {
            const std::scoped_lock lock(m_RefusedMutex);
            const auto uncounted = m_UncountedUploads.find(account);
            return uncounted == m_UncountedUploads.end() ? 0 : uncounted->second;
        });
    if (refusedUploader != 0) {
        CountRefusedUpload(refusedUploader);
    }
    if (refusal) {
        return AnswerOf(*refusal);
    }
    return std::nullopt;
}

void BackendHost::Answer(ServedRequest request, const QPointer<HttpConnection>& connection) {
    const auto answering = std::make_shared<Answering>(Answering{
        {*MethodOf(request.method), request.path, SessionOf(request.authorization), std::move(request.body),
         request.peer},
        connection,
    });
    if (BackendService::HasJsonBody(answering->request) &&
        answering->request.body.size() > INLINE_PARSE_BYTES) {
        return Parse(answering);
    }
    Begin(answering);
}

void BackendHost::Parse(const std::shared_ptr<Answering>& answering) {
    m_Parsers.start([this, answering] {
        std::variant<BackendJson, BackendReply> parsed = BackendService::ParseBody(answering->request.body);
        QMetaObject::invokeMethod(&m_Context, [this, answering, parsed = std::move(parsed)]() mutable {
            if (auto* refusal = std::get_if<BackendReply>(&parsed)) {
                return Send(answering, std::move(*refusal));
            }
            answering->request.parsedBody =
                std::make_shared<const BackendJson>(std::move(std::get<BackendJson>(parsed)));
            Begin(answering);
        });
    });
}

void BackendHost::Begin(const std::shared_ptr<Answering>& answering) {
    if (std::optional<BackendReply> reply =
            m_Service.ReadApart(answering->request, QDateTime::currentDateTimeUtc())) {
        return Send(answering, std::move(*reply));
    }
    if (answering->request.method == BackendRequest::EMethod::Put && m_Service.KeepsContentsApart()) {
        return StoreContents(answering, std::make_shared<BackendContents::Storing>());
    }
    Write(answering, [this, request = &answering->request] {
        return m_Service.Begin(*request, QDateTime::currentDateTimeUtc());
    });
}

void BackendHost::StoreContents(const std::shared_ptr<Answering>& answering,
                                const std::shared_ptr<BackendContents::Storing>& storing) {
    // Until its answer, the request alone has the contents: the writer thread sees the request only once they
    // are stored, and this thread only once its answer is handed back.
    m_Writer->StoreContents([this, answering, storing] {
        std::optional<BackendReply> failure = m_Service.StoreContents(answering->request, *storing);
        if (!failure && !answering->request.storedBody) {
            // The next piece takes its turn after the work that came meanwhile, so that a small upload waits
            // for a piece of each large one, not for all of them.
            return StoreContents(answering, storing);
        }
        QMetaObject::invokeMethod(&m_Context, [this, answering, failure = std::move(failure)]() mutable {
            if (failure) {
                return Send(answering, std::move(*failure));
            }
            m_Writer->Submit(
                [this, request = &answering->request] {
                    return m_Service.Begin(*request, QDateTime::currentDateTimeUtc());
                },
                [this, answering](BackendService::Begun begun) {
                    // Answered, and committed or given up: unless its row names them now, they go.
                    const qint64 ids[] = {answering->request.storedBody->id};
                    m_Writer->StoreContents([this, ids] { m_Service.RemoveUnreferencedContents(ids); });
                    Proceed(answering, std::move(begun));
                },
                false);
        });
    });
}

void BackendHost::CountRefusedUpload(qint64 account) {
    // Counted after the refusal is answered, as what it adds to the pace is no answer to wait for: the
    // refusals that come while the count waits for its turn are counted with it. Until the count is in the
    // store, the heads that come meanwhile are checked with it added, so that the pace holds at once.
    {
        const std::scoped_lock lock(m_RefusedMutex);
        ++m_UncountedUploads[account];
        if (m_RefusedUploads[account]++ > 0) {
            return;
        }
    }
    const auto taken = std::make_shared<int>(0);
    m_Writer->Submit(
        [this, account, taken]() -> BackendService::Begun {
            {
                const std::scoped_lock lock(m_RefusedMutex);
                *taken = m_RefusedUploads[account];
                m_RefusedUploads.erase(account);
            }
            m_Service.CountRefusedUpload(account, QDateTime::currentDateTimeUtc(), *taken);
            return BackendReply();
        },
        [this, account, taken](const BackendService::Begun&) {
            const std::scoped_lock lock(m_RefusedMutex);
            if ((m_UncountedUploads[account] -= *taken) <= 0) {
                m_UncountedUploads.erase(account);
            }
        },
        false);
}

void BackendHost::Write(const std::shared_ptr<Answering>& answering, BackendWriter::Work work) {
    // The request lives as long as its `answering`, which the result's handling holds; while its connection
    // is open, its body counts toward the front's bound on the requests not yet answered.
    m_Writer->Submit(
        std::move(work),
        [this, answering](BackendService::Begun begun) { Proceed(answering, std::move(begun)); },
        m_Service.IsLarge(answering->request, QDateTime::currentDateTimeUtc()));
}

void BackendHost::Proceed(const std::shared_ptr<Answering>& answering, BackendService::Begun begun) {
    if (auto* reply = std::get_if<BackendReply>(&begun)) {
        return Send(answering, std::move(*reply));
    }
    // What the pass did is undone; the next pass does it again with the hash.
    const auto job = std::get<PassphraseHashing::Job>(begun);
    Places& places = job.isForKnownDevice ? m_KnownDevicesPlaces : m_StrangersPlaces;
    if (answering->hashes >= MAX_HASHES_OF_ONE || !places.Take(answering->request.source)) {
        return Send(answering, BackendReply::Failure(EBackendError::ServiceBusy,
                                                     "The service is busy with sign-ins; try again soon"));
    }
    ++answering->hashes;
    // The next pass is written in its turn once the hash is ready.
    const auto hash = [this, answering, job, &places] {
        QMetaObject::invokeMethod(
            &m_Context, [this, answering, job, &places, hash = PassphraseHashing::Run(job)] {
                places.Give(answering->request.source);
                Write(answering, [this, request = &answering->request, job, hash] {
                    return m_Service.Finish(*request, QDateTime::currentDateTimeUtc(), job, hash);
                });
            });
    };
    m_Hashers.start(hash, job.isForKnownDevice ? 1 : 0);
}

bool BackendHost::Places::Take(const QString& source) {
    int& ofSource = waitingBySource[source];
    if (waiting >= most || ofSource >= MAX_WAITING_HASHES_OF_SOURCE) {
        if (ofSource == 0) {
            waitingBySource.erase(source);
        }
        return false;
    }
    ++waiting;
    ++ofSource;
    return true;
}

void BackendHost::Places::Give(const QString& source) {
    --waiting;
    if (--waitingBySource[source] == 0) {
        waitingBySource.erase(source);
    }
}

void BackendHost::Send(const std::shared_ptr<Answering>& answering, BackendReply reply) {
    // Only while its connection is still open.
    if (!answering->connection) {
        return;
    }
    // A large answer, a backup's, waits in memory until its peer takes it: peers that take none may not make
    // the service hold more than its share of them.
    if (reply.body.size() > SMALL_ANSWER_BYTES && m_Front->Unsent() + reply.body.size() > MAX_UNSENT_BYTES) {
        reply = BackendReply::Failure(EBackendError::ServiceBusy,
                                      "The service is busy sending answers; try again soon");
    }
    answering->connection->Answer(AnswerOf(reply));
}
