#include "platform/device/KeyValueStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QSysInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/StoreFile.h"
#include "platform/device/StoreTransaction.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Store");

struct State {
    QVariantMap values;
    QSet<QString> changedKeys;
    /// Closed after the file, so that the lock outlives it.
    int lockFile = -1;
    std::unique_ptr<StoreFile> file;
    std::optional<KeyValueStore::Refusal> refusal;
    QList<KeyValueStore::Problem> problems;
    QSet<QString> mistypedKeys;
    QString unopenedPath;
    QString unopenedReason;
    bool isDiskRefusing = false;
};

/// Never destroyed: Qt's database drivers are gone by the time static objects are.
State& Store() {
    static auto* state = new State;
    return *state;
}

void Set(const QString& key, const QVariant& value);

/// Keeps a value of another type than the game reads aside, once, so that a later write loses nothing.
void KeepMistypedAside(const QString& key, const QVariant& value) {
    if (Store().mistypedKeys.contains(key)) {
        return;
    }
    Store().mistypedKeys.insert(key);
    QString aside = key + "_Damaged";
    for (int number = 2; Store().values.contains(aside); ++number) {
        // Kept at an earlier start, and told then.
        if (Store().values.value(aside).toString() == value.toString()) {
            return;
        }
        aside = key + "_Damaged" + QString::number(number);
    }
    LOG.Warning(QString("'%1' holds a %2 where the game keeps another type. It is kept as '%3'.")
                    .arg(key, value.metaType().name(), aside));
    Set(aside, value.toString());
    Store().problems.append(KeyValueStore::Problem::MistypedValueKeptAside);
}

template <class T>
T Get(const QString& key, const T& fallback) {
    const QVariant value = Store().values.value(key);
    if (value.metaType() == QMetaType::fromType<T>()) {
        return value.value<T>();
    }
    if (value.isValid()) {
        KeepMistypedAside(key, value);
    }
    return fallback;
}

void Set(const QString& key, const QVariant& value) {
    if (value.metaType() != Store().values.value(key).metaType()) {
        Store().mistypedKeys.remove(key);
    }
    QVariant& stored = Store().values[key];
    if (stored.metaType() != value.metaType() || stored != value) {
        stored = value;
        Store().changedKeys.insert(key);
    }
}

/// Who holds the lock, in the form that QLockFile writes, so that a build that locks with it sees a live
/// game.
QByteArray OwnerText() {
    return QString("%1\n%2\n%3\n")
        .arg(QCoreApplication::applicationPid())
        .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName())
        .toUtf8();
}

/// The lock is the kernel's, on the open file, so it ends with the game however the game ends: a lock file
/// that no running game holds is taken over. The file stays, since removing it could let two games in.
QString Lock(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        Store().refusal = KeyValueStore::Refusal::FolderUnmade;
        return "cannot create the data folder " + folder;
    }
    const QString path = folder + "/store.lock";
    if (QFileInfo(path).isDir()) {
        LOG.Warning(path + " is a folder. It is kept as " + StoreFile::SetAside(path) + ".");
    }
    const QByteArray name = QFile::encodeName(path);
    int file = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder has room for no lock of its own, but can still tell of another game's.
    file = file >= 0 ? file : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        // On a full or read-only disk there can be no lock, but the save can still be read.
        LOG.Warning(QString("%1 cannot be made (%2). The store is opened without a lock.")
                        .arg(path, qt_error_string(errno)));
        return {};
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const bool isHeld = errno == EWOULDBLOCK;
        ::close(file);
        if (isHeld) {
            Store().refusal = KeyValueStore::Refusal::FolderInUse;
            return "another Starstead is already using the data folder " + folder;
        }
        LOG.Warning(path + " cannot be locked. The store is opened without a lock.");
        return {};
    }
    const QByteArray owner = OwnerText();
    if (::ftruncate(file, 0) != 0 || ::write(file, owner.constData(), owner.size()) != owner.size()) {
        LOG.Info(path + " holds the lock but not its owner's name");
    }
    Store().lockFile = file;
    return {};
}

void Unlock() {
    if (Store().lockFile >= 0) {
        ::close(std::exchange(Store().lockFile, -1));
    }
}

QString OpenFile(const QString& path) {
    auto file = std::make_unique<StoreFile>(path);
    std::optional<QVariantMap> values = file->Read();
    QVariantMap salvaged;
    if (!values && file->IsDamaged()) {
        LOG.Warning(path + " is damaged: " + file->LastError());
        file.reset();
        salvaged = StoreFile::Salvage(path);
        const QString aside = StoreFile::SetAside(path);
        if (aside.isEmpty()) {
            return path + " is damaged and cannot be set aside";
        }
        LOG.Warning(QString("%1 rows of it could still be read. The file is kept as %2.")
                        .arg(salvaged.size())
                        .arg(aside));
        Store().problems.append(salvaged.isEmpty() ? KeyValueStore::Problem::DamagedFileSetAside
                                                   : KeyValueStore::Problem::DamagedFileSalvaged);
        file = std::make_unique<StoreFile>(path);
        values = file->Read();
    }
    if (!values) {
        // Not damaged, yet not a store either: it is left as it is until the player decides.
        Store().unopenedPath = path;
        Store().unopenedReason = "cannot read " + path + ": " + file->LastError();
        LOG.Warning(Store().unopenedReason + ". Nothing is saved until the player agrees to start anew.");
        return {};
    }
    Store().values = *values;
    Store().file = std::move(file);
    for (const auto& [key, value] : salvaged.asKeyValueRange()) {
        Set(key, value);
    }
    KeyValueStore::Flush();
    return {};
}

}  // namespace

QString KeyValueStore::Open(const QString& folder) {
    Close();
    QString fault = Lock(folder);
    if (fault.isEmpty()) {
        fault = OpenFile(folder + "/store.sqlite");
        Store().refusal = fault.isEmpty() ? std::nullopt : std::optional(Refusal::FileStuck);
    }
    if (!fault.isEmpty()) {
        const Refusal refusal = Store().refusal.value_or(Refusal::FileStuck);
        // What another game has saved is read, not taken over, so that the refusal is in the player's
        // language.
        const QVariantMap values =
            refusal == Refusal::FolderInUse ? StoreFile::Peek(folder + "/store.sqlite") : QVariantMap();
        Close();
        Store().values = values;
        Store().refusal = refusal;
    }
    return fault;
}

std::optional<KeyValueStore::Refusal> KeyValueStore::Refused() {
    return Store().refusal;
}

QString KeyValueStore::UnopenedReason() {
    return Store().unopenedReason;
}

QString KeyValueStore::StartAnew() {
    State& store = Store();
    const QString path = store.unopenedPath;
    const QString aside = StoreFile::SetAside(path);
    if (aside.isEmpty()) {
        return path + " cannot be set aside";
    }
    LOG.Warning(path + " could not be opened. It is kept as " + aside + ".");
    auto file = std::make_unique<StoreFile>(path);
    if (!file->Read()) {
        return "cannot make " + path + ": " + file->LastError();
    }
    store.file = std::move(file);
    store.unopenedPath.clear();
    store.unopenedReason.clear();
    for (const QString& key : store.values.keys()) {
        store.changedKeys.insert(key);
    }
    return Flush() ? QString() : store.file->LastError();
}

void KeyValueStore::Close() {
    Store().file.reset();
    Unlock();
    Store() = {};
}

bool KeyValueStore::Flush() {
    if (StoreTransaction::IsOpen()) {
        return true;
    }
    State& store = Store();
    if (store.file && !store.changedKeys.isEmpty() && !store.file->Write(store.values, store.changedKeys)) {
        if (!std::exchange(store.isDiskRefusing, true)) {
            LOG.Error("The game could not be saved: " + store.file->LastError());
            store.problems.append(Problem::WriteFailed);
        }
        return false;
    }
    store.changedKeys.clear();
    store.isDiskRefusing = false;
    return true;
}

std::optional<KeyValueStore::Problem> KeyValueStore::TakeProblem() {
    return Store().problems.isEmpty() ? std::nullopt : std::optional(Store().problems.takeFirst());
}

QString KeyValueStore::GetString(const QString& key, const QString& fallback) {
    return Get(key, fallback);
}

int KeyValueStore::GetInt(const QString& key, int fallback) {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(const QString& key, float fallback) {
    return Get(key, fallback);
}

void KeyValueStore::SetString(const QString& key, const QString& value) {
    Set(key, value);
}

void KeyValueStore::SetInt(const QString& key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(const QString& key, float value) {
    Set(key, value);
}

bool KeyValueStore::HasKey(const QString& key) {
    return Store().values.contains(key);
}

bool KeyValueStore::HoldsText(const QString& key) {
    return Store().values.value(key).metaType() == QMetaType::fromType<QString>();
}

QVariant KeyValueStore::GetAsStored(const QString& key) {
    return Store().values.value(key);
}

QString KeyValueStore::GetAsText(const QString& key) {
    return Store().values.value(key).toString();
}

QStringList KeyValueStore::Keys() {
    return Store().values.keys();
}

void KeyValueStore::DeleteKey(const QString& key) {
    if (Store().values.remove(key) > 0) {
        Store().changedKeys.insert(key);
    }
}

void KeyValueStore::DeleteAll() {
    std::ranges::for_each(Keys(), DeleteKey);
}
