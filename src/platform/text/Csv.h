#pragma once

#include <QStringList>
#include <vector>

/// Splits a table into rows of cells, leaving out empty rows. A quoted cell may hold separators, line breaks
/// and doubled quotes; a backslash followed by "n" is a line break in any cell.
std::vector<QStringList> ParseCsv(const QString& text, QChar separator = ',');
