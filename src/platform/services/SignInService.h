#pragma once

#include "platform/services/BackendClient.h"

/// The player's sign-in, which makes an account recoverable on another device. The device remembers a token
/// for it and never the passphrase.
class SignInService {
public:
    enum class EMode { KnownUser, NewUser };

    static bool IsSignedIn();
    static QString UserName();

    static void SignIn(EMode mode, const QString& name, const QString& passphrase, QObject* owner,
                       const std::function<void()>& onSignedIn, const BackendClient::ErrorHandler& onError);
    static void SignOut();

    /// Fetches a code that proves the signed-in user to the service once; it is empty when none can be had.
    static void RequestCode(QObject* owner, const std::function<void(const QString& code)>& callback);
};
