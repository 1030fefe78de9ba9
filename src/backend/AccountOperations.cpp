/*
 * Logs devices and sign-in users in, links them to accounts, names and resets accounts, and checks
 * sessions, all through SQL on the given store. A login finds or makes an account, puts its id in
 * call.account and opens a session, whose token AccountOf later turns back into the account.
 * Linking, naming and resetting expect call.account to be set already. Refusals are thrown, and
 * what a request wrote before one is undone with its transaction.
 */
#include "backend/AccountOperations.h"

#include "backend/CountedLimit.h"
#include "backend/FileOperations.h"
#include "backend/Holdings.h"
#include "backend/LeaderboardOperations.h"
#include "backend/PlayerNames.h"
#include "backend/Secrets.h"
#include "backend/SignInOperations.h"

namespace {

constexpr const char* ENTITY_TYPE = "title_player_account";
/// A device id is its account's only credential, so a short one is not accepted.
constexpr int MIN_DEVICE_ID_LENGTH = 32;
/// An account keeps at most this many sessions; the oldest end first.
constexpr int SESSIONS_PER_ACCOUNT = 64;
/// A session ends after this long without a request. The game logs in again by itself.
constexpr qint64 SESSION_IDLE_SECONDS = 30 * 24 * 3600;
/// Use renews a session, but the disk hears of it at most this often.
constexpr qint64 SESSION_RENEWAL_SECONDS = 3600;
using AccountOperations::MOST_NEW_ACCOUNTS, AccountOperations::MOST_NEW_ACCOUNTS_OF_SOURCE,
    AccountOperations::NEW_ACCOUNTS_WINDOW_SECONDS;

/// Counts a new account of a device that came over the network, or refuses it while a limit is reached.
void AdmitNewAccount(BackendCall& call) {
    if (call.source.isEmpty()) {
        return;
    }
    // The source's own limit comes first and the check stops at the first refusal, so a source
    // that has used up its 30 takes nothing from the 1000 shared by all.
    const CountedLimit limits[] = {
        {"new-accounts:" + call.source, MOST_NEW_ACCOUNTS_OF_SOURCE, NEW_ACCOUNTS_WINDOW_SECONDS},
        {"new-accounts", MOST_NEW_ACCOUNTS, NEW_ACCOUNTS_WINDOW_SECONDS},
    };
    // What one took is taken back with the transaction when the other refuses.
    if (!std::ranges::all_of(limits, [&](const CountedLimit& limit) { return limit.Take(call); })) {
        throw BackendRefusal(EBackendError::ServiceBusy, "Too many new accounts; try again in an hour");
    }
}

// Both logins ask this before they look anything up, so a client of another title neither finds an
// account nor makes one.
void RequireTitle(const BackendCall& call) {
    if (call.fields.Text("title") != call.economy.title) {
        throw BackendRefusal(EBackendError::NotFound, "This service hosts another title");
    }
}

// Only this hash is stored and compared; the devices table never holds the id itself.
QByteArray DeviceHash(const BackendCall& call) {
    return Secrets::HashToken(call.fields.Text("deviceId", MIN_DEVICE_ID_LENGTH).toUtf8());
}

// The statement must select the account as its first column and take one parameter.
std::optional<qint64> FindAccount(BackendCall& call, const char* sql, const QVariant& key) {
    const auto row = call.store.FirstRow(sql, {key});
    return row ? std::optional(row->first().toLongLong()) : std::nullopt;
}

std::optional<qint64> AccountOfDevice(BackendCall& call, const QByteArray& hash) {
    return FindAccount(call, "SELECT account FROM devices WHERE id_hash = ?", hash);
}

std::optional<qint64> AccountOfUser(BackendCall& call, qint64 user) {
    // "user" is a reserved word in SQL, hence the quotes.
    return FindAccount(call, "SELECT account FROM links WHERE \"user\" = ?", user);
}

// The account must exist: value() throws when there is no row.
QString PlayerId(BackendCall& call) {
    return call.store.FirstRow("SELECT player_id FROM accounts WHERE id = ?", {call.account})
        .value()
        .first()
        .toString();
}

/// `newPlayerId` is the player id of an account that was made just now, and is empty otherwise.
BackendJson OpenSession(BackendCall& call, const QString& newPlayerId = {}) {
    // The token itself goes only into the answer; the table gets its hash, so a lost token cannot
    // be read back from the store.
    const QByteArray session = Secrets::NewToken();
    call.store.Run("INSERT INTO sessions (token_hash, account, used_at) VALUES (?, ?, ?)",
                   {Secrets::HashToken(session), call.account, call.now.toSecsSinceEpoch()});
    const bool isNewAccount = !newPlayerId.isEmpty();
    if (!isNewAccount) {
        // The offset passes over the newest 64 sessions, the one just added included, and deletes
        // the next one and all older. With 65 sessions the oldest goes; with 64 or fewer the inner
        // query finds nothing, and a comparison with NULL deletes nothing.
        call.store.Run(
            "DELETE FROM sessions WHERE account = ? AND id <="
            " (SELECT id FROM sessions WHERE account = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
            {call.account, call.account, SESSIONS_PER_ACCOUNT});
    }
    // A new account's id is handed in rather than read back, which keeps the making of an account
    // free of this query.
    const std::string playerId = (isNewAccount ? newPlayerId : PlayerId(call)).toStdString();
    return {{"session", session.toStdString()},
            {"playerId", playerId},
            {"entityId", playerId},
            {"entityType", ENTITY_TYPE},
            {"created", isNewAccount}};
}

/// Makes an account as a reset leaves one. It only writes: the new rows lie beside those of the other
/// accounts that are made at the same time, and on a server a transaction that read them would collide with
/// those.
QString MakeAccount(BackendCall& call) {
    const QString playerId = Secrets::NewPublicId();
    // Sets the call's account, which the stacks here and then the device and session rows of
    // LogInDevice refer to.
    call.account =
        call.store.Insert("INSERT INTO accounts (player_id, balance, recharged_at) VALUES (?, ?, ?)",
                          {playerId, call.economy.startingCells, call.now.toSecsSinceEpoch()});
    for (const auto& [itemId, count] : call.economy.startingItems.asKeyValueRange()) {
        // A starting count above the limit of a stack is cut down to it.
        call.store.Run("INSERT INTO stacks (account, item, uses) VALUES (?, ?, ?)",
                       {call.account, itemId, std::min<qint64>(count, Holdings::MAX_STACK)});
    }
    return playerId;
}

}  // namespace

BackendJson AccountOperations::LogInDevice(BackendCall& call) {
    RequireTitle(call);
    const QByteArray device = DeviceHash(call);
    if (const auto account = AccountOfDevice(call, device)) {
        call.account = *account;
        return OpenSession(call);
    }
    // An unknown device gets an account only when the client asks for one; a known device has
    // logged in above, whatever this flag says.
    if (!call.fields.Flag("create")) {
        throw BackendRefusal(EBackendError::NoAccount, "This device has no account");
    }

    AdmitNewAccount(call);
    const QString playerId = MakeAccount(call);
    // A plain insert, unlike the one in LinkDevice. That one's conflict clause needs id_hash to be
    // unique, so of two simultaneous first logins of one device the second fails here instead of
    // giving it a second account.
    call.store.Run("INSERT INTO devices VALUES (?, ?)", {device, call.account});
    return OpenSession(call, playerId);
}

BackendJson AccountOperations::LogInUser(BackendCall& call) {
    RequireTitle(call);
    // No account is ever made on this path: a user must first have been linked from an account
    // that was logged in some other way.
    const auto account = AccountOfUser(call, SignInOperations::RedeemCode(call));
    if (!account) {
        throw BackendRefusal(EBackendError::NoAccount, "No account is linked to this sign-in");
    }
    call.account = *account;
    return OpenSession(call);
}

BackendJson AccountOperations::LinkUser(BackendCall& call) {
    const qint64 user = SignInOperations::RedeemCode(call);
    // Both cases are refused, but with different errors, so the client can tell a needless repeat
    // from a conflict. Unlike a device, a linked user cannot be moved by force.
    if (const auto owner = AccountOfUser(call, user)) {
        if (*owner == call.account) {
            throw BackendRefusal(EBackendError::LinkedToThisAccount,
                                 "This sign-in is already linked to the account");
        }
        throw BackendRefusal(EBackendError::LinkedToOtherAccount, "This sign-in belongs to another account");
    }
    call.store.Run("INSERT INTO links VALUES (?, ?)", {user, call.account});
    return BackendJson::object();
}

BackendJson AccountOperations::LinkDevice(BackendCall& call) {
    const QByteArray device = DeviceHash(call);
    // An unknown device counts as the caller's own through value_or. If account 9 links a device
    // of account 7, it needs "force"; a new device, or one already linked to 9, does not.
    if (AccountOfDevice(call, device).value_or(call.account) != call.account && !call.fields.Flag("force")) {
        throw BackendRefusal(EBackendError::LinkedToOtherAccount, "This device belongs to another account");
    }
    // One statement serves a new device, a repeated link and a forced move. After a move the
    // device no longer logs in to its former account.
    call.store.Run(
        "INSERT INTO devices VALUES (?, ?) ON CONFLICT (id_hash) DO UPDATE SET account = excluded.account",
        {device, call.account});
    return BackendJson::object();
}

BackendJson AccountOperations::SetDisplayName(BackendCall& call) {
    const QString name = SignInOperations::ReadName(call.fields);
    // Another player's sign-in name or shown name, or one that looks like it, would pass for that player.
    const QString skeleton = PlayerNames::Skeleton(name);
    // The first half searches the sign-in names of users not linked to this account, the second
    // the shown names of other accounts. The player's own names are left out of both, so they may
    // show their sign-in name or change just the spelling of their present name.
    const bool isTaken = call.store
                             .FirstRow(
                                 "SELECT 1 FROM users WHERE skeleton = ? AND id NOT IN (SELECT \"user\" FROM "
                                 "links WHERE account = ?)"
                                 " UNION ALL SELECT 1 FROM accounts WHERE name_skeleton = ? AND id <> ?",
                                 {skeleton, call.account, skeleton, call.account})
                             .has_value();
    if (isTaken) {
        throw BackendRefusal(EBackendError::NameTaken,
                             "This name, or one that looks the same, is another player's");
    }
    // The skeleton is stored with the name, because the check above compares skeletons when
    // another player picks a name.
    call.store.Run("UPDATE accounts SET display_name = ?, name_skeleton = ? WHERE id = ?",
                   {name, skeleton, call.account});
    return BackendJson::object();
}

std::optional<qint64> AccountOperations::AccountOfSession(BackendStore& store, const QByteArray& session,
                                                          const QDateTime& now) {
    const auto row = store.FirstRow("SELECT account, used_at FROM sessions WHERE token_hash = ?",
                                    {Secrets::HashToken(session)});
    // Exactly 30 days of idleness still passes, as in AccountOf; the two limits must agree.
    const bool isCurrent = row && now.toSecsSinceEpoch() - row->at(1).toLongLong() <= SESSION_IDLE_SECONDS;
    return isCurrent ? std::optional(row->first().toLongLong()) : std::nullopt;
}

qint64 AccountOperations::AccountOf(BackendStore& store, const QByteArray& session, const QDateTime& now) {
    const QByteArray hash = Secrets::HashToken(session);
    const auto row = store.FirstRow("SELECT account, used_at FROM sessions WHERE token_hash = ?", {hash});
    const qint64 seconds = now.toSecsSinceEpoch();
    // The 0 for a missing row is never judged, as the test below refuses the missing row first.
    const qint64 idle = row ? seconds - row->at(1).toLongLong() : 0;
    if (!row || idle > SESSION_IDLE_SECONDS) {
        throw BackendRefusal(EBackendError::NoSession, "Not logged in");
    }
    // Whatever of the account the request changes next: its balance, stacks, allowances.
    Hold(store, row->first().toLongLong());
    // A session last recorded 50 minutes ago is not written again. The stored time can therefore
    // lag behind real use by up to an hour, and the session may end that much sooner than 30 days
    // after its last request.
    if (idle > SESSION_RENEWAL_SECONDS) {
        store.Run("UPDATE sessions SET used_at = ? WHERE token_hash = ?", {seconds, hash});
    }
    return row->first().toLongLong();
}

void AccountOperations::Hold(BackendStore& store, qint64 account) {
    // In PostgreSQL this lock makes other holders and updates of the row wait, yet still lets
    // other transactions insert rows that refer to the account by a foreign key.
    store.Lock("SELECT 1 FROM accounts WHERE id = ? FOR NO KEY UPDATE", {account});
}

void AccountOperations::RequireOwnEntity(BackendCall& call) {
    // The player id doubles as the entity id, just as OpenSession reports it to the client.
    if (call.fields.Text("entityId") != PlayerId(call) || call.fields.Text("entityType") != ENTITY_TYPE) {
        throw BackendRefusal(EBackendError::NotFound, "The entity is not this session's player");
    }
}

void AccountOperations::Reset(BackendCall& call) {
    LeaderboardOperations::Forget(call);
    FileOperations::TrackBytes(call, [&] {
        call.store.Run("DELETE FROM files WHERE account = ?", {call.account});
        call.store.Run("DELETE FROM uploads WHERE account = ?", {call.account});
    });
    // The old stacks go before the starting items are granted below, so nothing from before is
    // left beside them.
    for (const char* sql :
         {"DELETE FROM stacks WHERE account = ?", "DELETE FROM player_data WHERE account = ?",
          "DELETE FROM allowances WHERE account = ?", "DELETE FROM paid_events WHERE account = ?"}) {
        call.store.Run(sql, {call.account});
    }
    // Only balance and recharge time go back to their starting values; the row keeps its player id
    // and shown name.
    call.store.Run("UPDATE accounts SET balance = ?, recharged_at = ? WHERE id = ?",
                   {call.economy.startingCells, call.now.toSecsSinceEpoch(), call.account});
    Holdings(call).Grant(call.economy.startingItems);
}
