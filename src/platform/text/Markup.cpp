/*
 * Removes the inline codes from a text or turns them into styled text. Both ways share one
 * expression, so whatever it does not match, such as "[x]", stays as plain text.
 */
#include "platform/text/Markup.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& Codes() {
    static const QRegularExpression CODES(R"(\[([0-9A-Fa-f]{6}|-|/?b)\])");
    return CODES;
}

QString Escape(const QString& text) {
    // Escaping comes first, or the inserted line breaks would be escaped too.
    return text.toHtmlEscaped().replace('\n', "<br>");
}

}  // namespace

QString Markup::Strip(const QString& text) {
    return text.contains('[') ? QString(text).remove(Codes()) : text;
}

QString Markup::ToStyledText(const QString& text, const std::function<QColor(QColor)>& tone) {
    QString styled;
    // A stack: "[-]" returns to the colour before, and with none open it does nothing. Bold is a
    // mere flag, so one "[/b]" ends it however often it was opened.
    QList<QColor> colors;
    bool isBold = false;
    qsizetype done = 0;
    // Each run of text carries its own tags, so codes need not nest properly.
    const auto appendUpTo = [&](qsizetype end) {
        QString run = Escape(text.mid(done, end - done));
        if (isBold && !run.isEmpty()) {
            run = "<b>" + run + "</b>";
        }
        if (!colors.isEmpty() && !run.isEmpty()) {
            run = QString("<font color=\"%1\">%2</font>").arg(tone(colors.back()).name(), run);
        }
        styled += run;
    };
    for (const QRegularExpressionMatch& match : Codes().globalMatch(text)) {
        appendUpTo(match.capturedStart());
        done = match.capturedEnd();
        const QString code = match.captured(1);
        // Only a colour code has six characters; the others have one or two.
        if (code.size() == 6) {
            colors.append(QColor('#' + code));
        } else if (code != "-") {
            isBold = code == "b";
        } else if (!colors.isEmpty()) {
            colors.removeLast();
        }
    }
    appendUpTo(text.size());
    return styled;
}
