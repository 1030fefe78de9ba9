/*
 * Keeps three counted limits for one sign-in attempt: the caller runs Admit before it checks a
 * passphrase, then Failed or Succeeded with the outcome, and these two touch the name's counts
 * alone.
 */
#include "backend/SignInGuard.h"

SignInGuard::SignInGuard(BackendCall& call, const QString& foldedName, bool isKnownDevice)
    : m_Call(call),
      m_NameFromSource{"name:" + foldedName + "@" + call.source, MAX_FAILURES, WINDOW_SECONDS},
      m_Name{"name:" + foldedName, MAX_FAILURES_OF_NAME, WINDOW_SECONDS},
      // A known device counts apart, so that strangers who share its address cannot use up its attempts.
      m_Source{(isKnownDevice ? "known-source:" : "source:") + call.source, MAX_FROM_SOURCE, WINDOW_SECONDS},
      m_IsKnownDevice(isKnownDevice) {}

void SignInGuard::Admit() {
    const auto refuse = [](const QString& message) {
        throw BackendRefusal(EBackendError::ServiceBusy, message);
    };
    if (!m_IsKnownDevice && (m_NameFromSource.IsReached(m_Call) || m_Name.IsReached(m_Call))) {
        refuse(
            "Too many wrong passphrases for this name; try again in 15 minutes, or from a device that has "
            "signed in with it before");
    }
    // Taken last, so an attempt that the name's counts refuse does not use up one of the
    // address's.
    if (!m_Source.Take(m_Call)) {
        refuse("Too many sign-ins from this address; try again in 15 minutes");
    }
}

void SignInGuard::Failed() {
    m_NameFromSource.Add(m_Call);
    m_Name.Add(m_Call);
}

void SignInGuard::Succeeded() {
    // The address's count stays, so attempts with the right passphrase use it up too.
    m_NameFromSource.Clear(m_Call);
    m_Name.Clear(m_Call);
}
