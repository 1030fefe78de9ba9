/*
 * Gives each error its name and HTTP status, and builds the reply of a failed request from them.
 */
#include "backend/BackendProtocol.h"

#include <algorithm>

#include "backend/BackendJson.h"

namespace {

struct ErrorKind {
    EBackendError error;
    const char* name;
    int httpStatus;
};

// KindOf searches this by error. An enumerator without a row here would be answered as "Unknown"
// with status 500.
constexpr ErrorKind ERROR_KINDS[] = {
    {EBackendError::Unreachable, "Unreachable", 503},
    {EBackendError::Malformed, "Malformed", 400},
    {EBackendError::NoSession, "NoSession", 403},
    {EBackendError::NotFound, "NotFound", 404},
    {EBackendError::TooLarge, "TooLarge", 413},
    {EBackendError::StorageFailed, "StorageFailed", 500},
    {EBackendError::BadCredentials, "BadCredentials", 403},
    {EBackendError::NameTaken, "NameTaken", 409},
    {EBackendError::NoAccount, "NoAccount", 404},
    {EBackendError::LinkedToThisAccount, "LinkedToThisAccount", 409},
    {EBackendError::LinkedToOtherAccount, "LinkedToOtherAccount", 409},
    {EBackendError::WrongCurrency, "WrongCurrency", 400},
    {EBackendError::PriceChanged, "PriceChanged", 409},
    {EBackendError::NotEnoughFunds, "NotEnoughFunds", 409},
    {EBackendError::ServiceBusy, "ServiceBusy", 503},
    {EBackendError::TooManyUpdates, "TooManyUpdates", 429},
    {EBackendError::UploadUnderWay, "UploadUnderWay", 409},
};

ErrorKind KindOf(EBackendError error) {
    const auto* kind = std::ranges::find(ERROR_KINDS, error, &ErrorKind::error);
    return kind != std::end(ERROR_KINDS) ? *kind : ErrorKind{error, "Unknown", 500};
}

}  // namespace

QString BackendErrorName(EBackendError error) {
    return KindOf(error).name;
}

BackendReply BackendReply::Failure(EBackendError error, const QString& message) {
    const ErrorKind kind = KindOf(error);
    // Several errors share an HTTP status, so the body's number and name tell them apart:
    // PriceChanged and NotEnoughFunds both give 409, but the numbers 1053 and 1059. The number is
    // the enumerator's value, so changing it changes what clients receive.
    const BackendJson body = {
        {"number", static_cast<int>(error)}, {"name", kind.name}, {"message", message.toStdString()}};
    return {kind.httpStatus, ToBytes(body)};
}
