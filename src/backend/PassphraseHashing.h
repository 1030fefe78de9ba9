#pragma once

#include <QByteArray>
#include <QString>

/// Hashing a passphrase takes most of a second, so the host does it away from the thread that answers
/// requests. A sign-in or a registration is then run twice: the first pass finds what is to be hashed and
/// stops there, the hash is made on another thread, and the second pass is given it. Run at once, as in the
/// game, it hashes where it is. A second pass that finds another passphrase to hash (what it reads changed in
/// between) asks for that hash as the first pass did.
class PassphraseHashing {
public:
    struct Job {
        QString passphrase;
        QByteArray salt;
        int rounds = 0;
        /// A sign-in from a device whose account is linked to the name, which a host hashes ahead of others.
        bool isForKnownDevice = false;
    };
    /// What the first pass throws, with the job that it needs done.
    struct Needed {
        Job job;
    };

    static PassphraseHashing AtOnce() { return PassphraseHashing(EMode::AtOnce); }
    static PassphraseHashing FirstPass() { return PassphraseHashing(EMode::FirstPass); }
    static PassphraseHashing SecondPass(Job job, QByteArray hash);

    /// A salt for a new passphrase; the second pass gets the one that the first pass chose.
    QByteArray NewSalt();
    QByteArray Hash(const QString& passphrase, const QByteArray& salt, int rounds,
                    bool isForKnownDevice = false);

    static QByteArray Run(const Job& job);

private:
    enum class EMode { AtOnce, FirstPass, SecondPass };

    explicit PassphraseHashing(EMode mode) : m_Mode(mode) {}

    EMode m_Mode;
    Job m_Job;
    QByteArray m_Hash;
};
