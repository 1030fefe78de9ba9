/*
 * Signs a user in and out and fetches codes through BackendClient, with the token and name kept in
 * one credential file. Nothing is cached in memory: each question about the user reads that file
 * again. Removing the file is therefore what ends the sign-in on this device.
 */
#include "platform/services/SignInService.h"

#include "platform/services/DeviceCredentials.h"

namespace {

constexpr const char* FILE_NAME = "sign-in";

struct User {
    QString token;
    QString name;

    JSON_FIELDS(token, name)
};

struct CodeResult {
    QString code;

    JSON_FIELDS(code)
};

User RememberedUser() {
    User user;
    // Text that is missing or cannot be parsed falls back to an empty Json.
    FromJson(ParseJson(DeviceCredentials::Read(FILE_NAME)).value_or(Json()), user);
    return user;
}

Json TokenFields() {
    return {{"token", ToJson(RememberedUser().token)}};
}

}  // namespace

bool SignInService::IsSignedIn() {
    return !RememberedUser().token.isEmpty();
}

QString SignInService::UserName() {
    return RememberedUser().name;
}

void SignInService::SignIn(EMode mode, const QString& name, const QString& passphrase, QObject* owner,
                           const std::function<void()>& onSignedIn,
                           const BackendClient::ErrorHandler& onError) {
    const auto remember = [onSignedIn, onError](const User& user) {
        // If the write fails the caller gets StorageFailed, although the service has already
        // accepted the sign-in.
        if (DeviceCredentials::Write(FILE_NAME, JsonText(ToJson(user)))) {
            onSignedIn();
        } else {
            onError({EBackendError::StorageFailed, BackendErrorName(EBackendError::StorageFailed),
                     "The sign-in could not be stored on this device"});
        }
    };
    BackendClient::Get().Call<User>(mode == EMode::NewUser ? "user/register" : "user/sign-in",
                                    {{"name", ToJson(name)}, {"passphrase", ToJson(passphrase)}}, owner,
                                    remember, onError);
}

void SignInService::SignOut() {
    if (IsSignedIn()) {
        // The token is read from the file while the arguments are built, so this has to come
        // before Remove.
        BackendClient::Get().Call("user/sign-out", TokenFields(), nullptr);
        DeviceCredentials::Remove(FILE_NAME);
    }
}

void SignInService::RequestCode(QObject* owner, const std::function<void(const QString&)>& callback) {
    BackendClient::Get().Call<CodeResult>(
        "user/code", TokenFields(), owner, [callback](const CodeResult& result) { callback(result.code); },
        [callback](const BackendError& error) {
            // Only a refused token is forgotten; after Unreachable, for instance, the sign-in
            // stays. The callback gets an empty code either way.
            if (error.number == EBackendError::BadCredentials) {
                DeviceCredentials::Remove(FILE_NAME);  // so that the player is asked again next time
            }
            callback({});
        });
}
