#pragma once

#include "backend/CountedLimit.h"

/// Limits the sign-ins that may be tried, so that nobody finds a passphrase by trying many: wrong passphrases
/// for one name from one address, and from all addresses together, and attempts from one address. The counts
/// are kept in the service's store, so a restart does not forget them. A device whose account is linked to
/// the name (it signed in with it before) is not held up by the name's counts, and has an address's count of
/// its own, so a stranger's guesses cannot lock its player out. Nothing counts all attempts together:
/// strangers could use that up for everybody, and the places for a hash already bound what sign-ins cost the
/// service.
class SignInGuard {
public:
    static constexpr int MAX_FAILURES = 5;           ///< wrong passphrases for a name from one address
    static constexpr int MAX_FAILURES_OF_NAME = 50;  ///< from all addresses together
    static constexpr qint64 WINDOW_SECONDS = 15 * 60;
    static constexpr int MAX_FROM_SOURCE = 30;  ///< attempts from one address in the window

    /// `isKnownDevice`: the caller's session belongs to an account linked to the name.
    SignInGuard(BackendCall& call, const QString& foldedName, bool isKnownDevice);

    /// Counts the attempt, or refuses it while a limit is reached.
    void Admit();
    void Failed();
    void Succeeded();

private:
    BackendCall& m_Call;
    CountedLimit m_NameFromSource;
    CountedLimit m_Name;
    CountedLimit m_Source;
    bool m_IsKnownDevice;
};
