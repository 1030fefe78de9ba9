#include "platform/device/KeyValueStore.h"

#include <QDir>
#include <QLockFile>
#include <QSet>

#include "platform/device/StoreFile.h"
#include "platform/device/StoreTransaction.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Store");

struct State {
    QVariantMap values;
    QSet<QString> changedKeys;
    // In this order, so that the lock outlives the file.
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<StoreFile> file;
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

QString Lock(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return "cannot create the data folder " + folder;
    }
    auto lock = std::make_unique<QLockFile>(folder + "/store.lock");
    lock->setStaleLockTime(0);
    // On a full or read-only disk there can be no lock, but the save can still be read.
    if (!lock->tryLock() && lock->error() == QLockFile::LockFailedError) {
        return "another Starstead is already using the data folder " + folder;
    }
    Store().lock = std::move(lock);
    return {};
}

QString OpenFile(const QString& path) {
    auto file = std::make_unique<StoreFile>(path);
    std::optional<QVariantMap> values = file->Read();
    if (!values && file->IsDamaged()) {
        file.reset();
        const QString aside = StoreFile::SetAside(path);
        if (aside.isEmpty()) {
            return path + " is damaged and cannot be set aside";
        }
        LOG.Warning(path + " is damaged. It is kept as " + aside + ".");
        Store().problems.append(KeyValueStore::Problem::DamagedFileSetAside);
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
    return {};
}

}  // namespace

QString KeyValueStore::Open(const QString& folder) {
    Close();
    QString fault = Lock(folder);
    if (fault.isEmpty()) {
        fault = OpenFile(folder + "/store.sqlite");
    }
    if (!fault.isEmpty()) {
        Close();
    }
    return fault;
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
