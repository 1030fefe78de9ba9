/*
 * Splits the text with one moving position, `at`: ReadCell leaves it on the separator or line
 * break that ended the cell, and ParseCsv steps over that.
 */
#include "platform/text/Csv.h"

namespace {

/// Reads up to the closing quote; `at` starts on the opening one and ends behind the closing one.
QString ReadQuoted(const QString& text, qsizetype& at) {
    QString cell;
    for (++at; at < text.size(); ++at) {
        // Steps past a quote and looks at what follows: a second quote is added to the cell, so
        // "a""b" gives a"b, and anything else ends the quoted part.
        if (text[at] == '"' && (++at == text.size() || text[at] != '"')) {
            break;
        }
        cell += text[at];
    }
    return cell;
}

QString ReadCell(const QString& text, qsizetype& at, QChar separator) {
    QString cell = at < text.size() && text[at] == '"' ? ReadQuoted(text, at) : QString();
    for (; at < text.size() && text[at] != separator && text[at] != '\n'; ++at) {
        cell += text[at];
    }
    return cell.remove('\r').replace("\\n", "\n");
}

}  // namespace

std::vector<QStringList> ParseCsv(const QString& text, QChar separator) {
    std::vector<QStringList> rows;
    for (qsizetype at = 0; at < text.size();) {
        QStringList row;
        // After a separator the loop runs again even at the end of the text, so "a," gives two
        // cells, the second one empty.
        do {
            row.append(ReadCell(text, at, separator));
        } while (at < text.size() && text[at++] == separator);
        if (row.size() > 1 || !row.front().isEmpty()) {
            rows.push_back(row);
        }
    }
    return rows;
}
