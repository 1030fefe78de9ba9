#pragma once

#include <QList>
#include <algorithm>

#include "platform/text/EnumNames.h"

template <class Enum>
bool IsEnumMember(Enum value) {
    return EnumFromNumber<Enum>(static_cast<int>(value)).has_value();
}

/// Mends the values of a loaded record and remembers whether any needed it.
class RecordRepair {
public:
    template <class T>
    void Clamp(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
        Require(value, value >= low && value <= high, std::clamp(value, low, high));
    }

    template <class T>
    void Require(T& value, bool isValid, std::type_identity_t<T> fallback) {
        if (!isValid) {
            value = fallback;
            m_Changed = true;
        }
    }

    /// Pads with default values, or cuts.
    template <class T>
    void Resize(QList<T>& list, qsizetype size) {
        m_Changed |= list.size() != size;
        list.resize(size);
    }

    /// For a list with an entry for each member of a kind: an older build wrote fewer members and a newer one
    /// more. Neither is damage: a short list is padded with default values, and a long one is kept whole so
    /// that the newer build finds its entries again.
    template <class T>
    static void PadTo(QList<T>& list, qsizetype size) {
        if (list.size() < size) {
            list.resize(size);
        }
    }

    template <class T, class Predicate>
    void RemoveIf(QList<T>& list, Predicate isBad) {
        m_Changed |= list.removeIf(isBad) > 0;
    }

    bool Changed() const { return m_Changed; }

private:
    bool m_Changed = false;
};
