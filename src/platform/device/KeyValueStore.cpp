#include "platform/device/KeyValueStore.h"

#include <QMap>
#include <QVariant>

namespace {

QMap<QString, QVariant> s_Values;

template <class T>
T Get(const QString& key, const T& fallback) {
    const QVariant value = s_Values.value(key);
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : fallback;
}

}  // namespace

void KeyValueStore::Close() {
    s_Values.clear();
}

QString KeyValueStore::Open(const QString& /*folder*/) {
    return {};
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
    s_Values[key] = value;
}

void KeyValueStore::SetInt(const QString& key, int value) {
    s_Values[key] = value;
}

void KeyValueStore::SetFloat(const QString& key, float value) {
    s_Values[key] = value;
}

bool KeyValueStore::HasKey(const QString& key) {
    return s_Values.contains(key);
}

QStringList KeyValueStore::Keys() {
    return s_Values.keys();
}

void KeyValueStore::DeleteKey(const QString& key) {
    s_Values.remove(key);
}

void KeyValueStore::DeleteAll() {
    s_Values.clear();
}
