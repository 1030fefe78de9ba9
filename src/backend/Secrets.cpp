/*
 * Draws tokens and ids from the system's random generator, and derives the hashes of tokens and
 * passphrases.
 */
#include "backend/Secrets.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <array>

QByteArray Secrets::NewToken() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

QString Secrets::NewPublicId() {
    constexpr int DIGITS = 16;
    // Sixteen hexadecimal digits keep 64 of the token's 256 bits.
    return QString::fromLatin1(NewToken().left(DIGITS).toUpper());
}

QByteArray Secrets::HashToken(const QByteArray& token) {
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

QByteArray Secrets::HashPassphrase(const QString& passphrase, const QByteArray& salt, int rounds) {
    constexpr int HASH_BYTES = 64;
    // The same letter can be encoded in several ways, such as "é" as one code point or two; the
    // normal form gives them one hash.
    const QByteArray text = passphrase.normalized(QString::NormalizationForm_KC).toUtf8();
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, text, salt, rounds, HASH_BYTES);
}
