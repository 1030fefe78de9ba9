#pragma once

#include <QDateTime>
#include <QHash>

/// Limits the wrong passphrases that may be tried for one name, so that nobody finds a passphrase by trying
/// many. It lives in memory: a restart of the service forgets it.
class SignInGuard {
public:
    static constexpr int MAX_FAILURES = 5;
    static constexpr qint64 WINDOW_SECONDS = 15 * 60;

    /// Refuses while the name has failed too often within the window.
    void Check(const QString& foldedName, const QDateTime& now) const;
    void Failed(const QString& foldedName, const QDateTime& now);
    void Succeeded(const QString& foldedName) { m_Failures.remove(foldedName); }

private:
    /// Names tried, beyond which those whose window is over are dropped.
    static constexpr qsizetype PRUNE_ABOVE = 10'000;

    struct Failures {
        int count = 0;
        qint64 since = 0;  ///< the first failure of the window
    };

    QHash<QString, Failures> m_Failures;
};
