#pragma once

#include <QColor>
#include <functional>

/// The inline codes of labels: "[RRGGBB]" up to "[-]", and "[b]" up to "[/b]". Everything else is plain text.
namespace Markup {

QString Strip(const QString& text);
/// For Qt's styled text; `tone` picks the colour in which a code is drawn.
QString ToStyledText(const QString& text, const std::function<QColor(QColor)>& tone);

}  // namespace Markup
