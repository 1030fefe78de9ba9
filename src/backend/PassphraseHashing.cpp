#include "backend/PassphraseHashing.h"

#include "backend/Secrets.h"

PassphraseHashing PassphraseHashing::SecondPass(Job job, QByteArray hash) {
    PassphraseHashing hashing(EMode::SecondPass);
    hashing.m_Job = std::move(job);
    hashing.m_Hash = std::move(hash);
    return hashing;
}

QByteArray PassphraseHashing::NewSalt() {
    if (m_Mode == EMode::SecondPass && !m_Job.salt.isEmpty()) {
        return m_Job.salt;
    }
    return m_Job.salt = Secrets::NewToken();
}

QByteArray PassphraseHashing::Hash(const QString& passphrase, const QByteArray& salt, int rounds,
                                   bool isForKnownDevice) {
    const Job job{passphrase, salt, rounds, isForKnownDevice};
    switch (m_Mode) {
        case EMode::AtOnce: return Run(job);
        case EMode::FirstPass: throw Needed{job};
        case EMode::SecondPass:
            // What the first pass asked for. Anything else, which a change in between brings (a name
            // registered meanwhile has a salt of its own), is hashed apart as well, never on this thread.
            if (job.passphrase == m_Job.passphrase && job.salt == m_Job.salt && job.rounds == m_Job.rounds) {
                return m_Hash;
            }
            throw Needed{job};
    }
    return {};
}

QByteArray PassphraseHashing::Run(const Job& job) {
    return Secrets::HashPassphrase(job.passphrase, job.salt, job.rounds);
}
