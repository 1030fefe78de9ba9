#pragma once

#include <QMetaEnum>
#include <QStringList>
#include <initializer_list>
#include <vector>

/// Everything that is looked up by the members of an enumeration, one row to a member, written once beside
/// the enumeration. Members that deliberately have no row (None, MAX) are named as such, so that a test can
/// walk the enumeration and name every other member that lacks one.
template <class Enum, class Row>
class KindTable {
public:
    struct Entry {
        Enum kind;
        Row row;
    };

    KindTable(std::initializer_list<Enum> withoutRow, std::initializer_list<Entry> entries)
        : m_WithoutRow(withoutRow), m_Entries(entries) {}

    KindTable(std::initializer_list<Enum> withoutRow, std::vector<Entry> entries)
        : m_WithoutRow(withoutRow), m_Entries(std::move(entries)) {}

    /// Null for a member without a row, and for a number that names no member.
    const Row* Find(Enum kind) const {
        for (const Entry& entry : m_Entries) {
            if (entry.kind == kind) {
                return &entry.row;
            }
        }
        return nullptr;
    }

    /// The row of `kind`, or `fallback` for a kind without one.
    const Row& Get(Enum kind, const Row& fallback) const {
        const Row* row = Find(kind);
        return row ? *row : fallback;
    }

    const std::vector<Entry>& Entries() const { return m_Entries; }

    /// The members that have no row and are not said to need none, and those with two, by name.
    QStringList Faults() const {
        const QMetaEnum members = QMetaEnum::fromType<Enum>();
        QStringList faults;
        for (int index = 0; index < members.keyCount(); ++index) {
            const auto kind = static_cast<Enum>(members.value(index));
            const auto rows = std::ranges::count(m_Entries, kind, &Entry::kind);
            const bool needsNone = std::ranges::find(m_WithoutRow, kind) != m_WithoutRow.end();
            if (rows == 0 && !needsNone) {
                faults.append(QString("%1::%2 has no row").arg(members.name(), members.key(index)));
            } else if (rows > (needsNone ? 0 : 1)) {
                faults.append(
                    QString("%1::%2 has %3 rows").arg(members.name(), members.key(index)).arg(rows));
            }
        }
        return faults;
    }

private:
    std::vector<Enum> m_WithoutRow;
    std::vector<Entry> m_Entries;
};
