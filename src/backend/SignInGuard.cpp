#include "backend/SignInGuard.h"

SignInGuard::SignInGuard(BackendCall& call, const QString& foldedName, bool isKnownDevice)
    : m_Call(call),
      m_Name{"name:" + foldedName, MAX_FAILURES, WINDOW_SECONDS},
      // A known device counts apart, so that strangers who share its address cannot use up its attempts.
      m_Source{(isKnownDevice ? "known-source:" : "source:") + call.source, MAX_FROM_SOURCE, WINDOW_SECONDS},
      m_Overall{"all", MAX_OVERALL, OVERALL_SECONDS},
      m_IsKnownDevice(isKnownDevice) {}

void SignInGuard::Admit() {
    const auto refuse = [](const QString& message) {
        throw BackendRefusal(EBackendError::ServiceBusy, message);
    };
    if (!m_IsKnownDevice && CountOf(m_Name) >= m_Name.most) {
        refuse(
            "Too many wrong passphrases for this name; try again in 15 minutes, or from a device that has "
            "signed in with it before");
    }
    if (CountOf(m_Source) >= m_Source.most) {
        refuse("Too many sign-ins from this address; try again in 15 minutes");
    }
    if (!m_IsKnownDevice && CountOf(m_Overall) >= m_Overall.most) {
        refuse("The service is busy with sign-ins; try again in a minute");
    }
    Add(m_Source);
    Add(m_Overall);
}

void SignInGuard::Failed() {
    Add(m_Name);
}

void SignInGuard::Succeeded() {
    m_Call.store.Run("DELETE FROM sign_in_counts WHERE key = ?", {m_Name.key});
}

int SignInGuard::CountOf(const Limit& limit) const {
    const auto row =
        m_Call.store.FirstRow("SELECT count, since FROM sign_in_counts WHERE key = ?", {limit.key});
    const bool isCurrent = row && row->at(1).toLongLong() + limit.window > m_Call.now.toSecsSinceEpoch();
    return isCurrent ? row->at(0).toInt() : 0;
}

void SignInGuard::Add(const Limit& limit) {
    const qint64 now = m_Call.now.toSecsSinceEpoch();
    // A count whose window is over starts again; the windows of others are cleared on the way.
    m_Call.store.Run("DELETE FROM sign_in_counts WHERE since < ?", {now - WINDOW_SECONDS});
    if (CountOf(limit) == 0) {
        m_Call.store.Run("INSERT OR REPLACE INTO sign_in_counts VALUES (?, 1, ?)", {limit.key, now});
    } else {
        m_Call.store.Run("UPDATE sign_in_counts SET count = count + 1 WHERE key = ?", {limit.key});
    }
}
