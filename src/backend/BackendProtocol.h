#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

/// The error numbers of the game service. Those from 1000 on tell the client what to do next;
/// the others only say that the request failed.
enum class EBackendError {
    Unreachable = 1,
    Malformed = 2,
    NoSession = 3,
    NotFound = 4,
    TooLarge = 5,
    StorageFailed = 6,
    BadCredentials = 7,
    NameTaken = 8,
    NoAccount = 1001,
    LinkedToThisAccount = 1011,
    LinkedToOtherAccount = 1012,
    WrongCurrency = 1052,
    PriceChanged = 1053,
    NotEnoughFunds = 1059,
    ServiceBusy = 1123,
    TooManyUpdates = 1287,
    UploadUnderWay = 1350,
};

/// The name under which an error appears in answers and logs.
QString BackendErrorName(EBackendError error);

/// One request, as it travels over HTTP or straight into the embedded service.
struct BackendRequest {
    enum class EMethod { Get, Put, Post };

    /// No request body, and so no stored file, may be larger.
    static constexpr qsizetype MAX_BODY_BYTES = 8 * 1024 * 1024;

    EMethod method = EMethod::Post;
    QString path;  ///< "api/<operation>", "status", or a file address that the service handed out
    QByteArray session;
    QByteArray body;
    QString source = {};  ///< the peer's address, when it came over the network
    /// The body's JSON, when a host has read it already (on another thread).
    std::shared_ptr<const nlohmann::json> parsedBody = {};
    /// An upload's body, once it has been written to the store ahead of its request; the body is then empty.
    struct StoredBody {
        qint64 id = 0;
        qint64 bytes = 0;
    };
    std::optional<StoredBody> storedBody = {};
};

/// The answer to a request: its result, or the JSON {"number", "name", "message"} of an error.
struct BackendReply {
    static constexpr int STATUS_OK = 200;

    int status = STATUS_OK;
    QByteArray body;

    static BackendReply Failure(EBackendError error, const QString& message);
};

/// What a name and a passphrase must be like to register a sign-in.
struct SignInRules {
    static constexpr int MIN_NAME_LENGTH = 3;
    static constexpr int MAX_NAME_LENGTH = 25;
    static constexpr int MIN_PASSPHRASE_LENGTH = 8;
    static constexpr int MAX_PASSPHRASE_LENGTH = 200;
};
