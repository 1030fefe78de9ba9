#pragma once

#include "backend/BackendCall.h"

/// Limits the sign-ins that may be tried, so that nobody finds a passphrase by trying many and nobody holds
/// up the service with them: wrong passphrases for one name, attempts from one address, and attempts of all
/// together. The counts are kept in the service's file, so a restart does not forget them. A device whose
/// account is linked to the name (it signed in with it before) is not held up by the name's or the overall
/// count, and has an address's count of its own, so a stranger's guesses cannot lock its player out.
class SignInGuard {
public:
    static constexpr int MAX_FAILURES = 5;  ///< wrong passphrases for a name
    static constexpr qint64 WINDOW_SECONDS = 15 * 60;
    static constexpr int MAX_FROM_SOURCE = 30;  ///< attempts from one address in the window
    static constexpr int MAX_OVERALL = 60;      ///< attempts of all, in a minute
    static constexpr qint64 OVERALL_SECONDS = 60;

    /// `isKnownDevice`: the caller's session belongs to an account linked to the name.
    SignInGuard(BackendCall& call, const QString& foldedName, bool isKnownDevice);

    /// Counts the attempt, or refuses it while a limit is reached.
    void Admit();
    void Failed();
    void Succeeded();

private:
    struct Limit {
        QString key;
        int most;
        qint64 window;
    };

    int CountOf(const Limit& limit) const;
    void Add(const Limit& limit);

    BackendCall& m_Call;
    Limit m_Name;
    Limit m_Source;
    Limit m_Overall;
    bool m_IsKnownDevice;
};
