/*
 * Links the player's sign-in to the backend account in a chain of asynchronous steps: sign in, log
 * in, fetch an auth code, link. If the sign-in already belongs to another account, the chain turns
 * to logging in there and attaching this device to it. Each step hands the caller's callback on to
 * the next, and the step that ends the chain answers it. The lambdas capture this object, so it
 * must stay alive as long as an answer may still arrive.
 */
#include "online/AccountLinking.h"

#include "online/OnlineServicesShared.h"
#include "online/sheets/EditorFakeOnlineServicesLogin.h"
#include "online/sheets/SignInSheet.h"
#include "platform/device/Device.h"
#include "platform/services/DeviceCredentials.h"
#include "platform/services/SignInService.h"

namespace {

constexpr const char* NO_CODE = "Couldn't get a server auth code. Try again later.";

void Fail(const OnlineServicesLoginCallback& callback, const QString& message) {
    OnlineServices::LogError(message);
    callback(false, message);
}

}  // namespace

void AccountLinking::Connect(const OnlineServicesLoginCallback& callback) {
    if (!Device::IsPhone()) {
        ConnectOnDesktop(callback);
        return;
    }
    // A sign-in that the device still remembers is used at once, without showing the sheet.
    if (SignInService::IsSignedIn()) {
        LogInAndLink(callback);
        return;
    }
    SignInSheet::Show(Guarded(&m_Services, [this, callback](bool signedIn) {
        if (signedIn) {
            LogInAndLink(callback);
        } else {
            callback(false, "Sign In unsuccessful");
        }
    }));
}

void AccountLinking::ConnectOnDesktop(const OnlineServicesLoginCallback& callback) {
    EditorFakeOnlineServicesLogin::EditorLogin(Guarded(&m_Services, [this, callback](bool success) {
        // The flag takes the result either way, so a failed desktop login also clears a stored
        // one.
        OnlineServices::SaveHasStoredLogin(success);
        m_Services.PlayerLogin_Post();
        callback(success, {});
    }));
}

// Linking needs a backend session, so one is opened first if there is none. It need not come from
// the sign-in: a sign-in without an account makes `LogIn` fall back to the device id, and `Link`
// then ties the sign-in to the account that this opened.
void AccountLinking::LogInAndLink(const OnlineServicesLoginCallback& callback) {
    if (Backend().IsLoggedIn()) {
        Link(callback);
        return;
    }
    LogIn([this, callback](bool success, const QString& message) {
        // Runs after a failed login too, and before linking starts.
        m_Services.PlayerLogin_Post();
        if (success) {
            Link(callback);
        } else {
            callback(false, message);
        }
    });
}

void AccountLinking::Link(const OnlineServicesLoginCallback& callback) {
    // Shared by a fresh link and by the answer that this account was linked already, so that
    // repeating the link does no harm.
    const auto succeed = [this, callback] {
        OnlineServices::Log("Linking account successful. Remembering this for next app start.");
        RememberLogin();
        OnlineServices::OnPlayerScoreUpdated();  // the player belongs in the rankings from now on
        callback(true, {});
    };
    const auto onError = [this, callback, succeed](const BackendError& error) {
        if (error.number == EBackendError::LinkedToThisAccount) {
            succeed();
        } else if (error.number == EBackendError::LinkedToOtherAccount) {
            Merge(callback);
        } else {
            Fail(callback, "Account couldn't be linked. Error: " + error.message);
        }
    };
    // `onError` and `succeed` are copied into the lambda, because the code can arrive after this
    // method has returned.
    SignInService::RequestCode(&m_Services, [=, this](const QString& code) {
        if (code.isEmpty()) {
            return Fail(callback, NO_CODE);
        }
        Backend().Call(
            "account/link-user", {{"code", ToJson(code)}}, &m_Services,
            [succeed](const EmptyResult&) { succeed(); }, onError);
    });
}

void AccountLinking::Merge(const OnlineServicesLoginCallback& callback) {
    OnlineServices::Log("An account with this login already exists, accounts need to be merged");
    // The old id is copied now, before the login below saves another identity; the server function
    // needs the account that is being left.
    const auto onLoggedIn = [this, callback, previousId = m_Services.m_BackendID] {
        // The result is not waited for: remembering the login and linking the device follow at
        // once.
        RunServerFunction("PlayerMergedToRecoverableAccount", {{"PreviousPlayerID", ToJson(previousId)}}, {},
                          {});
        RememberLogin();
        LinkDevice(callback);
    };
    // This fetches a new auth code instead of reusing the one that `Link` has sent.
    LogInWithSignIn(onLoggedIn, [callback](const BackendError& error) {
        Fail(callback,
             "Error logging in even though there is apparently an account for this login. Try again later? "
             "Error: " +
                 error.message);
    });
}

void AccountLinking::LinkDevice(const OnlineServicesLoginCallback& callback) {
    OnlineServices::Log("Linking current device ID to this Backend account");
    Backend().Call(
        "account/link-device", {{"deviceId", ToJson(DeviceCredentials::DeviceId())}, {"force", true}},
        &m_Services,
        [this, callback](const EmptyResult&) {
            OnlineServices::Log(
                "Device ID linked successfully. From now on, logging in with this device id will connect to "
                "the "
                "correct account.");
            // The caller looks for the new account's backup at once, so it hears only when that is known.
            m_Services.UpdatePlayerData();
            Backend().AfterPendingAnswers(&m_Services, [callback] { callback(true, {}); });
        },
        [callback](const BackendError& error) {
            // The caller hears of a failure here although the game is already logged into the
            // other account and the sign-in is remembered.
            Fail(callback,
                 "Error linking the current device ID to the Backend account. Error: " + error.message);
        });
}

// A failure of the sign-in is not final: an open session is kept, and otherwise the device id is
// tried. The callback can therefore get true together with an error message, so callers must go by
// the flag and not by the text.
void AccountLinking::LogIn(const OnlineServicesLoginCallback& callback) {
    const auto fallBack = [this, callback](const BackendError& error) {
        if (error.number == EBackendError::NoAccount) {
            OnlineServices::LogWarning(
                "Error logging in with the sign-in (account deleted?). Account not found.");
        } else {
            OnlineServices::LogWarning("Couldn't log into server account. Error: " + error.message);
        }
        if (!SignInService::IsSignedIn()) {
            OnlineServices::SaveHasStoredLogin(false);  // so that the game offers to connect again
        }
        if (Backend().IsLoggedIn()) {
            callback(true,
                     "Error logging in with the sign-in, but client is logged in. Error: " + error.message);
            return;
        }
        OnlineServices::Log("Not logged in. Trying to authenticate with device id instead.");
        m_Services.Login_WithDeviceID(callback);
    };
    LogInWithSignIn([callback] { callback(true, {}); }, fallBack);
}

void AccountLinking::LogInWithSignIn(const std::function<void()>& onLoggedIn,
                                     const std::function<void(const BackendError&)>& onError) {
    const auto onResult = [this, onLoggedIn](const LoginResult& login) {
        OnlineServices::Log("Successfully logged into Backend using the sign-in.");
        // The identity and name are stored before `onLoggedIn`, so the steps that follow already
        // work with the new account.
        m_Services.SaveIdentity(login);
        m_Services.SetUserDisplayName(SignInService::UserName());
        onLoggedIn();
    };
    SignInService::RequestCode(&m_Services, [=, this](const QString& code) {
        if (code.isEmpty()) {
            // A missing code is reported as a backend error, so callers handle it like a refused
            // login; `LogIn`, for one, goes on to its fallback.
            onError(
                {EBackendError::BadCredentials, BackendErrorName(EBackendError::BadCredentials), NO_CODE});
        } else {
            Backend().LogIn("login/user", {{"code", ToJson(code)}}, &m_Services, onResult, onError);
        }
    });
}

void AccountLinking::RememberLogin() {
    OnlineServices::SaveHasStoredLogin(true);
    m_Services.SetUserDisplayName(SignInService::UserName());
}
