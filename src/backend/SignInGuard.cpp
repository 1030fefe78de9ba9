#include "backend/SignInGuard.h"

#include "backend/BackendRefusal.h"

void SignInGuard::Check(const QString& foldedName, const QDateTime& now) const {
    const auto failures = m_Failures.constFind(foldedName);
    if (failures == m_Failures.cend() || failures->count < MAX_FAILURES) {
        return;
    }
    const qint64 waitSeconds = failures->since + WINDOW_SECONDS - now.toSecsSinceEpoch();
    if (waitSeconds > 0) {
        throw BackendRefusal(EBackendError::ServiceBusy,
                             QString("Too many wrong passphrases for this name; try again in %1 minutes")
                                 .arg((waitSeconds + 59) / 60));
    }
}

void SignInGuard::Failed(const QString& foldedName, const QDateTime& now) {
    const qint64 seconds = now.toSecsSinceEpoch();
    if (m_Failures.size() > PRUNE_ABOVE) {
        m_Failures.removeIf(
            [&](const auto& entry) { return entry.value().since + WINDOW_SECONDS <= seconds; });
    }
    Failures& failures = m_Failures[foldedName];
    if (failures.since + WINDOW_SECONDS <= seconds) {
        failures = {0, seconds};
    }
    ++failures.count;
}
