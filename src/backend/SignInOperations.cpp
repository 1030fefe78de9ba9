#include "backend/SignInOperations.h"

#include "backend/Secrets.h"
#include "backend/SignInGuard.h"

namespace {

constexpr int HASH_ROUNDS = 210'000;
constexpr int CODE_LIFETIME_SECONDS = 300;

QByteArray HashOfField(const BackendCall& call, const char* name) {
    return Secrets::HashToken(call.fields.Text(name).toUtf8());
}

BackendJson Welcome(BackendCall& call, qint64 user, const QString& userId, const QString& name) {
    const QByteArray token = Secrets::NewToken();
    call.store.Run("INSERT INTO user_tokens VALUES (?, ?)", {Secrets::HashToken(token), user});
    return {{"token", token.toStdString()}, {"userId", userId.toStdString()}, {"name", name.toStdString()}};
}

}  // namespace

QString SignInOperations::ReadName(const RequestFields& fields) {
    QString name = fields.Text("name", SignInRules::MIN_NAME_LENGTH, SignInRules::MAX_NAME_LENGTH)
                       .normalized(QString::NormalizationForm_C)
                       .simplified();
    // Square brackets are colour codes in the labels that show other players' names.
    const auto isUnfit = [](QChar c) { return c == '[' || c == ']' || !(c.isPrint() || c.isSurrogate()); };
    if (name.size() < SignInRules::MIN_NAME_LENGTH || std::any_of(name.cbegin(), name.cend(), isUnfit)) {
        throw BackendRefusal(EBackendError::Malformed,
                             "'name' must be printable and free of square brackets");
    }
    return name;
}

BackendJson SignInOperations::Register(BackendCall& call) {
    const QString name = ReadName(call.fields);
    const QString passphrase = call.fields.Text("passphrase", SignInRules::MIN_PASSPHRASE_LENGTH,
                                                SignInRules::MAX_PASSPHRASE_LENGTH);
    if (call.store.FirstRow("SELECT 1 FROM users WHERE folded_name = ?", {name.toCaseFolded()})) {
        throw BackendRefusal(EBackendError::NameTaken, "This name is taken");
    }

    const QString userId = Secrets::NewPublicId();
    const QByteArray salt = Secrets::NewToken();
    const qint64 user = call.store.Insert(
        "INSERT INTO users (user_id, name, folded_name, salt, rounds, hash) VALUES (?, ?, ?, ?, ?, ?)",
        {userId, name, name.toCaseFolded(), salt, HASH_ROUNDS,
         Secrets::HashPassphrase(passphrase, salt, HASH_ROUNDS)});
    return Welcome(call, user, userId, name);
}

BackendJson SignInOperations::SignIn(BackendCall& call) {
    const QString name = ReadName(call.fields);
    const QString passphrase = call.fields.Text("passphrase", 1, SignInRules::MAX_PASSPHRASE_LENGTH);
    const QString foldedName = name.toCaseFolded();
    call.signIns.Check(foldedName, call.now);
    const auto user = call.store.FirstRow(
        "SELECT id, user_id, name, salt, rounds, hash FROM users WHERE folded_name = ?", {foldedName});
    if (!user || Secrets::HashPassphrase(passphrase, user->at(3).toByteArray(), user->at(4).toInt()) !=
                     user->at(5).toByteArray()) {
        call.signIns.Failed(foldedName, call.now);
        throw BackendRefusal(EBackendError::BadCredentials, "Wrong name or passphrase");
    }
    call.signIns.Succeeded(foldedName);
    return Welcome(call, user->at(0).toLongLong(), user->at(1).toString(), user->at(2).toString());
}

BackendJson SignInOperations::SignOut(BackendCall& call) {
    call.store.Run("DELETE FROM user_tokens WHERE token_hash = ?", {HashOfField(call, "token")});
    return BackendJson::object();
}

BackendJson SignInOperations::IssueCode(BackendCall& call) {
    const auto user = call.store.FirstRow("SELECT user FROM user_tokens WHERE token_hash = ?",
                                          {HashOfField(call, "token")});
    if (!user) {
        throw BackendRefusal(EBackendError::BadCredentials, "This device is not signed in");
    }

    const qint64 now = call.now.toSecsSinceEpoch();
    const QByteArray code = Secrets::NewToken();
    call.store.Run("DELETE FROM user_codes WHERE expires_at < ?", {now});
    call.store.Run("INSERT INTO user_codes VALUES (?, ?, ?)",
                   {Secrets::HashToken(code), user->first(), now + CODE_LIFETIME_SECONDS});
    return {{"code", code.toStdString()}};
}

qint64 SignInOperations::RedeemCode(BackendCall& call) {
    const QByteArray hash = HashOfField(call, "code");
    const auto user =
        call.store.FirstRow("SELECT user FROM user_codes WHERE code_hash = ? AND expires_at >= ?",
                            {hash, call.now.toSecsSinceEpoch()});
    if (!user) {
        throw BackendRefusal(EBackendError::BadCredentials, "The sign-in code is unknown, used or expired");
    }
    call.store.Run("DELETE FROM user_codes WHERE code_hash = ?", {hash});
    return user->first().toLongLong();
}
