#pragma once

#include <QByteArray>
#include <QString>

/// Unguessable values, and the forms in which the service keeps them.
namespace Secrets {

/// 256 random bits as hexadecimal text.
QByteArray NewToken();
/// A random id that may be shown to anybody.
QString NewPublicId();
/// What is stored in place of a token. Tokens are too long to guess, so a fast hash is enough.
QByteArray HashToken(const QByteArray& token);
QByteArray HashPassphrase(const QString& passphrase, const QByteArray& salt, int rounds);

}  // namespace Secrets
