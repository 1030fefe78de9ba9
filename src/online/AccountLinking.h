#pragma once

#include "online/OnlineCallbacks.h"

class OnlineServices;
struct BackendError;

/// Ties the backend account to the player's sign-in, so that another installation can find it again. When the
/// sign-in already belongs to another account, the game switches to that one and takes the device along.
/// Both phone platforms use the same sign-in; the desktop has a mock window.
class AccountLinking {
public:
    explicit AccountLinking(OnlineServices& services) : m_Services(services) {}

    /// Asks the player to sign in, unless the device remembers a sign-in, and links it.
    void Connect(const OnlineServicesLoginCallback& callback);
    /// Logs in with the remembered sign-in, or failing that with the device id. It never asks the player.
    void LogIn(const OnlineServicesLoginCallback& callback);

private:
    void ConnectOnDesktop(const OnlineServicesLoginCallback& callback);
    void LogInAndLink(const OnlineServicesLoginCallback& callback);
    void Link(const OnlineServicesLoginCallback& callback);
    void Merge(const OnlineServicesLoginCallback& callback);
    void LinkDevice(const OnlineServicesLoginCallback& callback);
    void LogInWithSignIn(const std::function<void()>& onLoggedIn,
                         const std::function<void(const BackendError&)>& onError);
    void RememberLogin();

    OnlineServices& m_Services;
};
