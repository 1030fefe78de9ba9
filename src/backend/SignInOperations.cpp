/*
 * Trades a name and passphrase for a token that a device keeps, and that token for short-lived
 * codes, each redeemed once for the user's row id. Register and SignIn both end in Welcome, which
 * makes the token; IssueCode needs that token, and RedeemCode the code. The tables hold only
 * hashes of both. A taken name or a wrong passphrase is refused through refusalAfterCommit, not a
 * throw, so that the attempt's counts are kept.
 */
#include "backend/SignInOperations.h"

#include "backend/PlayerNames.h"
#include "backend/Secrets.h"
#include "backend/SignInGuard.h"

namespace {

// Stored with each user's hash, so a change here affects new names only; earlier ones are still
// checked with their own rounds.
constexpr int HASH_ROUNDS = 210'000;
constexpr int CODE_LIFETIME_SECONDS = 300;
/// A device's sign-in ends after this long unused; each code that it is traded for renews it.
constexpr qint64 TOKEN_IDLE_SECONDS = 90 * 24 * 3600;

QByteArray HashOfField(const BackendCall& call, const char* name) {
    return Secrets::HashToken(call.fields.Text(name).toUtf8());
}

BackendJson Welcome(BackendCall& call, qint64 user, const QString& userId, const QString& name) {
    const QByteArray token = Secrets::NewToken();
    call.store.Run("INSERT INTO user_tokens (token_hash, \"user\", used_at) VALUES (?, ?, ?)",
                   {Secrets::HashToken(token), user, call.now.toSecsSinceEpoch()});
    return {{"token", token.toStdString()}, {"userId", userId.toStdString()}, {"name", name.toStdString()}};
}

}  // namespace

QString SignInOperations::ReadName(const RequestFields& fields) {
    const QString name = PlayerNames::Normalised(
        fields.Text("name", SignInRules::MIN_NAME_LENGTH, SignInRules::MAX_NAME_LENGTH));
    // Text measured the name as it was sent; Normalised may return a shorter one, so the least
    // length is tested again.
    if (name.size() < SignInRules::MIN_NAME_LENGTH) {
        throw BackendRefusal(
            EBackendError::Malformed,
            "'name' may hold only letters, digits, marks, spaces and punctuation of one kind of "
            "writing, and no square brackets");
    }
    return name;
}

BackendJson SignInOperations::Register(BackendCall& call) {
    const QString name = ReadName(call.fields);
    const QString passphrase = call.fields.Text("passphrase", SignInRules::MIN_PASSPHRASE_LENGTH,
                                                SignInRules::MAX_PASSPHRASE_LENGTH);
    // Passing false lets the name's failure counts hold up its registration too. Neither Failed
    // nor Succeeded follows, so only the address's count grows.
    SignInGuard(call, name.toCaseFolded(), false).Admit();
    const QString skeleton = PlayerNames::Skeleton(name);
    if (call.store.FirstRow("SELECT 1 FROM users WHERE folded_name = ? OR skeleton = ?",
                            {name.toCaseFolded(), skeleton})) {
        // Refused once the attempt is counted, so that nobody learns which names exist faster than the
        // address's attempts allow.
        call.refusalAfterCommit =
            BackendRefusal(EBackendError::NameTaken, "This name, or one that looks the same, is taken");
        return BackendJson::object();
    }

    const QString userId = Secrets::NewPublicId();
    const QByteArray salt = call.hashing.NewSalt();
    const qint64 user = call.store.Insert(
        "INSERT INTO users (user_id, name, folded_name, salt, rounds, hash, skeleton) VALUES (?, ?, ?, ?, ?, "
        "?, ?)",
        {userId, name, name.toCaseFolded(), salt, HASH_ROUNDS,
         call.hashing.Hash(passphrase, salt, HASH_ROUNDS), skeleton});
    return Welcome(call, user, userId, name);
}

BackendJson SignInOperations::SignIn(BackendCall& call) {
    // A name registered under earlier rules still signs in.
    const QString name = call.fields.Text("name", 1, SignInRules::MAX_NAME_LENGTH)
                             .normalized(QString::NormalizationForm_C)
                             .simplified();
    // The least length is 1, so a passphrase shorter than Register accepts is counted as a wrong
    // one, not refused as malformed.
    const QString passphrase = call.fields.Text("passphrase", 1, SignInRules::MAX_PASSPHRASE_LENGTH);
    const QString foldedName = name.toCaseFolded();
    const auto user = call.store.FirstRow(
        "SELECT id, user_id, name, salt, rounds, hash FROM users WHERE folded_name = ?", {foldedName});
    // Known means that the name exists, the caller has an account (0 stands for none) and a row in
    // links joins the two.
    const bool isKnownDevice = user && call.account != 0 &&
                               call.store.FirstRow("SELECT 1 FROM links WHERE \"user\" = ? AND account = ?",
                                                   {user->at(0), call.account});
    SignInGuard guard(call, foldedName, isKnownDevice);
    // Comes before the hashing, so a refused attempt costs no hash.
    guard.Admit();

    // An unknown name is checked against a salt of its own, so that it takes as long to refuse as a known
    // one.
    const QByteArray salt = user ? user->at(3).toByteArray() : Secrets::HashToken(foldedName.toUtf8());
    const int rounds = user ? user->at(4).toInt() : HASH_ROUNDS;
    const QByteArray hash = call.hashing.Hash(passphrase, salt, rounds, isKnownDevice);
    // An unknown name and a wrong passphrase share this branch, so both are counted and both get
    // the same message.
    if (!user || hash != user->at(5).toByteArray()) {
        guard.Failed();
        call.refusalAfterCommit = BackendRefusal(EBackendError::BadCredentials, "Wrong name or passphrase");
        return BackendJson::object();
    }
    guard.Succeeded();
    return Welcome(call, user->at(0).toLongLong(), user->at(1).toString(), user->at(2).toString());
}

BackendJson SignInOperations::SignOut(BackendCall& call) {
    call.store.Run("DELETE FROM user_tokens WHERE token_hash = ?", {HashOfField(call, "token")});
    return BackendJson::object();
}

BackendJson SignInOperations::IssueCode(BackendCall& call) {
    const qint64 now = call.now.toSecsSinceEpoch();
    const QByteArray token = HashOfField(call, "token");
    // The limit is inclusive: a token last used exactly 7,776,000 seconds ago still works, one
    // second more and it does not.
    const auto user =
        call.store.FirstRow("SELECT \"user\" FROM user_tokens WHERE token_hash = ? AND used_at >= ?",
                            {token, now - TOKEN_IDLE_SECONDS});
    if (!user) {
        throw BackendRefusal(EBackendError::BadCredentials, "This device is not signed in");
    }
    call.store.Run("UPDATE user_tokens SET used_at = ? WHERE token_hash = ?", {now, token});

    const QByteArray code = Secrets::NewToken();
    call.store.Tidy("DELETE FROM user_codes WHERE expires_at < ?", {now});
    // Without a column list the values must keep the table's column order: hash, user, expiry. A
    // code issued at second 1,000 can be redeemed up to and including second 1,300.
    call.store.Run("INSERT INTO user_codes VALUES (?, ?, ?)",
                   {Secrets::HashToken(code), user->first(), now + CODE_LIFETIME_SECONDS});
    return {{"code", code.toStdString()}};
}

// Fills only the missing skeletons when the recorded form equals SKELETON_FORM, and remakes them
// all when it differs or is absent. Raise SKELETON_FORM whenever PlayerNames::Skeleton changes its
// result, or Register compares new skeletons with old ones and misses names that look alike.
void SignInOperations::FillSkeletons(BackendStore& store) {
    // Skeletons made in an earlier form are made again.
    constexpr int SKELETON_FORM = 2;
    const auto form = store.FirstRow("SELECT amount FROM totals WHERE name = 'skeleton_form'");
    const bool isCurrent = form && form->first().toInt() == SKELETON_FORM;
    for (const BackendStore::Row& user :
         store.Rows(isCurrent ? "SELECT id, name FROM users WHERE skeleton IS NULL"
                              : "SELECT id, name FROM users")) {
        store.Run("UPDATE users SET skeleton = ? WHERE id = ?",
                  {PlayerNames::Skeleton(user[1].toString()), user[0]});
    }
    // Recorded after the loop, so a run that fails part way leaves the form out of date and the
    // next run remakes every row.
    if (!isCurrent) {
        store.Run("DELETE FROM totals WHERE name = 'skeleton_form'");
        store.Run("INSERT INTO totals (name, amount) VALUES ('skeleton_form', ?)", {SKELETON_FORM});
    }
}

qint64 SignInOperations::RedeemCode(BackendCall& call) {
    const QByteArray hash = HashOfField(call, "code");
    const auto user =
        call.store.FirstRow("SELECT \"user\" FROM user_codes WHERE code_hash = ? AND expires_at >= ?",
                            {hash, call.now.toSecsSinceEpoch()});
    if (!user) {
        throw BackendRefusal(EBackendError::BadCredentials, "The sign-in code is unknown, used or expired");
    }
    // Deleted before the user is returned, so a second try with the same code finds no row.
    call.store.Run("DELETE FROM user_codes WHERE code_hash = ?", {hash});
    return user->first().toLongLong();
}
