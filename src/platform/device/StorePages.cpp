/*
 * Walks a SQLite database file as raw bytes and gathers the key-value rows from its index pages.
 * ReadRows settles the page size, from the header or by trial, and a PageReader for that size
 * notes the free pages and then visits the others by number instead of following the tree. For
 * each cell ReadPayload joins the part on the page with its overflow pages, and Decode turns the
 * record into a key and a value. Reads go through Bytes, which answers nothing beyond its stretch,
 * so damaged offsets and counts lead to a skipped cell or page.
 */
#include "platform/device/StorePages.h"

#include <QSet>
#include <array>
#include <bit>
#include <limits>
#include <optional>

namespace store_pages {
namespace {

// The file format's own numbers.
constexpr qsizetype FILE_HEADER_SIZE = 100;
constexpr qsizetype PAGE_SIZE_AT = 16;
// The header byte that says how many bytes at the end of each page are kept out of use.
constexpr qsizetype RESERVED_AT = 20;
constexpr qsizetype FIRST_FREE_TRUNK_AT = 32;
constexpr qsizetype ENCODING_AT = 56;
constexpr int ENCODING_UTF16LE = 2;
constexpr int ENCODING_UTF16BE = 3;
constexpr qsizetype SMALLEST_PAGE = 512;
constexpr qsizetype LARGEST_PAGE = 65536;
constexpr quint8 INDEX_INTERIOR = 0x02;
constexpr quint8 INDEX_LEAF = 0x0A;
constexpr qsizetype LEAF_HEADER_SIZE = 8;
constexpr qsizetype INTERIOR_HEADER_SIZE = 12;
constexpr qsizetype CHILD_POINTER_SIZE = 4;
constexpr int MAX_VARINT_BYTES = 9;
// From here on even types are blobs and odd ones texts, with a length of (type - 12) / 2: type 17
// is a text of 2 bytes.
constexpr int FIRST_BLOB_TYPE = 12;
constexpr int COLUMNS = 2;

/// A stretch of the file, which answers nothing past its end instead of reading there.
class Bytes {
public:
    // Keeps a reference to the data, which must outlive this object.
    Bytes(const QByteArray& data, qsizetype begin, qsizetype size)
        : m_Data(data), m_Begin(begin), m_Size(size) {}

    qsizetype Size() const { return m_Size; }

    std::optional<quint64> BigEndian(qsizetype at, qsizetype width) const {
        // Subtracting keeps a huge offset from overflowing, as at + width might. An offset past
        // the end makes the right side negative, which also fails.
        if (at < 0 || width > m_Size - at) {
            return std::nullopt;
        }
        quint64 value = 0;
        for (qsizetype index = 0; index < width; ++index) {
            value = (value << 8) | static_cast<quint8>(m_Data[m_Begin + at + index]);
        }
        return value;
    }

    /// A variable-length integer and the bytes that it took.
    std::optional<std::pair<quint64, qsizetype>> Varint(qsizetype at) const {
        // Seven bits come from each byte, highest first, while the top bit says that more follow:
        // 0x81 0x00 gives 1 << 7 | 0 = 128, in 2 bytes.
        quint64 value = 0;
        for (int index = 0; index < MAX_VARINT_BYTES; ++index) {
            const std::optional<quint64> byte = BigEndian(at + index, 1);
            if (!byte) {
                return std::nullopt;
            }
            // The ninth byte counts with all eight bits, since 8 * 7 + 8 fills the 64.
            if (index == MAX_VARINT_BYTES - 1) {
                return std::pair((value << 8) | *byte, MAX_VARINT_BYTES);
            }
            value = (value << 7) | (*byte & 0x7F);
            if ((*byte & 0x80) == 0) {
                return std::pair(value, index + 1);
            }
        }
        return std::nullopt;
    }

    QByteArray Mid(qsizetype at, qsizetype size) const {
        return at >= 0 && size >= 0 && size <= m_Size - at ? m_Data.mid(m_Begin + at, size) : QByteArray();
    }

private:
    const QByteArray& m_Data;
    qsizetype m_Begin;
    qsizetype m_Size;
};

class PageReader {
public:
    // The division drops an incomplete last page, so a cut file is read up to its last whole page.
    PageReader(const QByteArray& file, qsizetype pageSize)
        : m_File(file), m_PageSize(pageSize), m_PageCount(file.size() / pageSize) {
        const Bytes header(file, 0, std::min<qsizetype>(file.size(), FILE_HEADER_SIZE));
        m_Usable = m_PageSize - static_cast<qsizetype>(header.BigEndian(RESERVED_AT, 1).value_or(0));
        const quint64 encoding = header.BigEndian(ENCODING_AT, 4).value_or(1);
        m_Encoding = static_cast<int>(encoding);
        // Has to come last, since it reads pages through Page(), which needs m_Usable and
        // m_PageCount.
        FindFreePages(header);
    }

    // Rows come in the order of the pages, not of the keys, and a key found on two pages is listed
    // twice.
    QList<std::pair<QString, QVariant>> Rows() const {
        QList<std::pair<QString, QVariant>> rows;
        for (qsizetype number = 1; number <= m_PageCount; ++number) {
            if (!m_FreePages.contains(number)) {
                ReadPage(number, rows);
            }
        }
        return rows;
    }

private:
    // Pages count from 1. A number outside the file gives an empty stretch, on which every read
    // answers nothing, so callers need no check of their own.
    Bytes Page(qsizetype number) const {
        const bool exists = number >= 1 && number <= m_PageCount;
        return {m_File, exists ? (number - 1) * m_PageSize : 0, exists ? m_Usable : 0};
    }

    // The free list is a chain of trunk pages. Each holds the next trunk's number, a count of
    // leaves and then the leaves' numbers, four bytes apiece.
    void FindFreePages(const Bytes& header) {
        qsizetype trunk = static_cast<qsizetype>(header.BigEndian(FIRST_FREE_TRUNK_AT, 4).value_or(0));
        // A trunk that is already noted ends the walk, so a damaged chain that loops back cannot
        // run forever.
        while (trunk > 0 && trunk <= m_PageCount && !m_FreePages.contains(trunk)) {
            m_FreePages.insert(trunk);
            const Bytes page = Page(trunk);
            const qsizetype leaves = static_cast<qsizetype>(page.BigEndian(4, 4).value_or(0));
            // The count may be damaged, so the page's size limits it too: 512 usable bytes have
            // room for (512 - 8) / 4 = 126 leaves.
            for (qsizetype leaf = 0; leaf < leaves && 8 + (leaf + 1) * 4 <= page.Size(); ++leaf) {
                m_FreePages.insert(static_cast<qsizetype>(page.BigEndian(8 + leaf * 4, 4).value_or(0)));
            }
            trunk = static_cast<qsizetype>(page.BigEndian(0, 4).value_or(0));
        }
    }

    // Interior pages are read as well as leaves, because in an index b-tree their cells carry rows
    // of their own, not just copies of keys.
    void ReadPage(qsizetype number, QList<std::pair<QString, QVariant>>& rows) const {
        const Bytes page = Page(number);
        // On page 1 the b-tree header follows the file header. Cell offsets still count from the
        // start of the page, so `start` is not added to them.
        const qsizetype start = number == 1 ? FILE_HEADER_SIZE : 0;
        const std::optional<quint64> kind = page.BigEndian(start, 1);
        if (kind != INDEX_LEAF && kind != INDEX_INTERIOR) {
            return;
        }
        const bool isLeaf = kind == INDEX_LEAF;
        const qsizetype pointers = start + (isLeaf ? LEAF_HEADER_SIZE : INTERIOR_HEADER_SIZE);
        const qsizetype cells = static_cast<qsizetype>(page.BigEndian(start + 3, 2).value_or(0));
        for (qsizetype cell = 0; cell < cells; ++cell) {
            const std::optional<quint64> at = page.BigEndian(pointers + cell * 2, 2);
            if (!at) {
                return;
            }
            // An interior cell begins with the number of its child page, which stands before the
            // payload's size.
            const qsizetype payloadAt = static_cast<qsizetype>(*at) + (isLeaf ? 0 : CHILD_POINTER_SIZE);
            // A cell that fails is passed over, and the remaining cells of the page are still
            // tried.
            if (std::optional<std::pair<QString, QVariant>> row = Decode(ReadPayload(page, payloadAt))) {
                rows.append(std::move(*row));
            }
        }
    }

    /// The whole payload of the cell at `at`, with what overflows onto other pages; empty if it cannot be
    /// had.
    QByteArray ReadPayload(const Bytes& page, qsizetype at) const {
        const std::optional<std::pair<quint64, qsizetype>> size = page.Varint(at);
        // No payload can be larger than the file. This turns away nonsense sizes before the cast
        // and before anything is gathered.
        if (!size || size->first > static_cast<quint64>(m_File.size())) {
            return {};
        }
        const auto total = static_cast<qsizetype>(size->first);
        const qsizetype local = LocalSize(total);
        QByteArray payload = page.Mid(at + size->second, local);
        if (payload.size() != local) {
            return {};
        }
        // The number of the first overflow page stands right after the local part. When nothing
        // overflows the 0 is never looked at, as the loop does not run.
        std::optional<quint64> next =
            total > local ? page.BigEndian(at + size->second + local, 4) : std::optional<quint64>(0);
        QSet<qsizetype> visited;
        while (payload.size() < total) {
            const auto number = static_cast<qsizetype>(next.value_or(0));
            // A missing link, one out of range or one already followed gives up the whole payload,
            // as half a value must not pass for a full one.
            if (number < 1 || number > m_PageCount || visited.contains(number)) {
                return {};
            }
            visited.insert(number);
            const Bytes overflow = Page(number);
            // The first four bytes of an overflow page link to the next one. The last page gives
            // only what is still wanting, so the payload ends at exactly `total`.
            payload += overflow.Mid(4, std::min(overflow.Size() - 4, total - payload.size()));
            next = overflow.BigEndian(0, 4);
        }
        return payload;
    }

    /// How much of a payload an index page keeps itself.
    qsizetype LocalSize(qsizetype total) const {
        // With 4096 usable bytes `most` is 1002 and `least` 489. A payload of 5000 keeps 489 +
        // 4511 % 4092 = 908, and the other 4092 fill one overflow page exactly. One of 1100 would
        // keep 1100, which is over `most`, so it keeps 489. A different result here would misplace
        // the overflow link and spoil every long value.
        const qsizetype most = (m_Usable - 12) * 64 / 255 - 23;
        if (total <= most) {
            return total;
        }
        const qsizetype least = (m_Usable - 12) * 32 / 255 - 23;
        const qsizetype kept = least + (total - least) % (m_Usable - 4);
        return kept <= most ? kept : least;
    }

    // A record is a header, made of its own size and one type per column, followed by the values
    // in the same order. The size counts its own bytes too, so the types start after it and the
    // values start at headerSize.
    std::optional<std::pair<QString, QVariant>> Decode(const QByteArray& payload) const {
        const Bytes record(payload, 0, payload.size());
        const std::optional<std::pair<quint64, qsizetype>> headerSize = record.Varint(0);
        if (payload.isEmpty() || !headerSize || headerSize->first > static_cast<quint64>(payload.size())) {
            return std::nullopt;
        }
        QList<quint64> types;
        for (qsizetype at = headerSize->second; at < static_cast<qsizetype>(headerSize->first);) {
            const std::optional<std::pair<quint64, qsizetype>> type = record.Varint(at);
            if (!type) {
                return std::nullopt;
            }
            types.append(type->first);
            at += type->second;
        }
        // The key must be a text, hence an odd type of 13 or more; this also weeds out records of
        // other shapes.
        if (types.size() != COLUMNS || types[0] < FIRST_BLOB_TYPE || types[0] % 2 == 0) {
            return std::nullopt;
        }
        qsizetype at = static_cast<qsizetype>(headerSize->first);
        QList<QVariant> values;
        for (const quint64 type : types) {
            const qsizetype size = ValueSize(type);
            if (size < 0 || size > payload.size() - at) {
                return std::nullopt;
            }
            values.append(Value(type, record, at, size));
            at += size;
        }
        // Bytes left over mean that the cell was not such a row, even if both values could be
        // read.
        if (at != payload.size()) {
            return std::nullopt;
        }
        return std::pair(values[0].toString(), values[1]);
    }

    // The bytes that a value takes, or -1 for types 10 and 11, which no row may have. NULL and the
    // constants 0 and 1 take none, as the type says it all.
    static qsizetype ValueSize(quint64 type) {
        static constexpr std::array<qsizetype, FIRST_BLOB_TYPE> SIZES = {0, 1, 2, 3, 4,  6,
                                                                         8, 8, 0, 0, -1, -1};
        if (type < FIRST_BLOB_TYPE) {
            return SIZES[type];
        }
        // Checked before the cast, which could otherwise turn a huge type into a negative or wrong
        // size.
        return type > static_cast<quint64>(std::numeric_limits<qsizetype>::max())
                   ? -1
                   : static_cast<qsizetype>((type - FIRST_BLOB_TYPE) / 2);
    }

    QVariant Value(quint64 type, const Bytes& record, qsizetype at, qsizetype size) const {
        constexpr quint64 FLOAT = 7;
        constexpr quint64 ZERO = 8;
        constexpr quint64 ONE = 9;
        if (type == 0) {
            return QString();
        }
        if (type == ZERO || type == ONE) {
            return static_cast<qlonglong>(type - ZERO);
        }
        if (type == FLOAT) {
            return std::bit_cast<double>(record.BigEndian(at, size).value_or(0));
        }
        if (type < FLOAT) {
            // Sign-extended from its width.
            const int shift = static_cast<int>(64 - size * 8);
            // A single byte 0xFE is shifted up by 56 bits and back down, which copies its sign bit
            // and gives -2. Types without bytes have returned above, so the shift never reaches
            // 64.
            return static_cast<qlonglong>(record.BigEndian(at, size).value_or(0) << shift) >> shift;
        }
        const QByteArray bytes = record.Mid(at, size);
        // Only texts follow the file's encoding; a blob is read as UTF-8 whatever the header says.
        if (type % 2 == 1 && (m_Encoding == ENCODING_UTF16LE || m_Encoding == ENCODING_UTF16BE)) {
            QString text(bytes.size() / 2, Qt::Uninitialized);
            for (qsizetype unit = 0; unit < text.size(); ++unit) {
                // The encoding decides which byte of each pair is the low one: 0x41 0x00 is "A" in
                // UTF-16LE. An odd last byte is dropped.
                const auto low =
                    static_cast<quint8>(bytes[unit * 2 + (m_Encoding == ENCODING_UTF16LE ? 0 : 1)]);
                const auto high =
                    static_cast<quint8>(bytes[unit * 2 + (m_Encoding == ENCODING_UTF16LE ? 1 : 0)]);
                text[unit] = QChar(static_cast<char16_t>(high << 8 | low));
            }
            return text;
        }
        return QString::fromUtf8(bytes);
    }

    // Only referenced, so the file's bytes must outlive the reader.
    const QByteArray& m_File;
    qsizetype m_PageSize;
    qsizetype m_PageCount;
    qsizetype m_Usable = 0;
    int m_Encoding = 1;
    QSet<qsizetype> m_FreePages;
};

/// The page size that the header names, or nothing when it names none that can be.
std::optional<qsizetype> StatedPageSize(const QByteArray& file) {
    const std::optional<quint64> stated =
        Bytes(file, 0, std::min<qsizetype>(file.size(), FILE_HEADER_SIZE)).BigEndian(PAGE_SIZE_AT, 2);
    // 65536 does not fit into the two bytes of the field, so the format writes it as 1.
    const qsizetype size = stated == 1 ? LARGEST_PAGE : static_cast<qsizetype>(stated.value_or(0));
    return size >= SMALLEST_PAGE && size <= LARGEST_PAGE && std::has_single_bit(static_cast<quint64>(size))
               ? std::optional(size)
               : std::nullopt;
}

}  // namespace

QList<std::pair<QString, QVariant>> ReadRows(const QByteArray& file) {
    if (const std::optional<qsizetype> size = StatedPageSize(file)) {
        return PageReader(file, *size).Rows();
    }
    // With the header damaged, the size that decodes the most rows is the file's.
    QList<std::pair<QString, QVariant>> best;
    // Tries the eight powers of two from 512 to 65536, each over the whole file. On a tie the
    // smaller size stays, and if none decodes a row the answer is empty.
    for (qsizetype size = SMALLEST_PAGE; size <= LARGEST_PAGE; size *= 2) {
        if (QList<std::pair<QString, QVariant>> rows = PageReader(file, size).Rows();
            rows.size() > best.size()) {
            best = std::move(rows);
        }
    }
    return best;
}

}  // namespace store_pages
