#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <utility>

/// Reads the rows of the store's one table straight from the pages of its file, without SQLite. The table is
/// an index b-tree, so every page of one holds whole rows, whether or not the tree still reaches the page.
/// This is what finds the rows that lie beyond a damaged page, or beyond one that a cut file has lost.
namespace store_pages {

/// Each key with its value as SQLite would give it: a long long, a double, or a text (blobs and NULL as
/// text). Pages on the free list are left out, and so is any cell that does not decode exactly.
QList<std::pair<QString, QVariant>> ReadRows(const QByteArray& file);

}  // namespace store_pages
