#pragma once

#include <QImage>
#include <QUrl>
#include <functional>

class QQmlEngine;

/// Pictures by name: the SVG files of content/sprites/, by their bare name or their path below it, and
/// whatever further sources draw. "" and "none" are the empty picture.
class Sprites {
public:
    struct Source {
        std::function<bool(const QString& name)> m_Has;
        /// Draws the picture as large as fits the size, keeping its proportions.
        std::function<QImage(const QString& name, QSize size)> m_Draw;
    };

    static void AddSource(Source source);

    static bool Has(const QString& name);
    static QStringList FileNames();
    static QImage Draw(const QString& name, QSize size);

    /// The address under which this engine's images load the picture, multiplied by the tint. An unknown name
    /// is an error in the log.
    static QUrl Address(QQmlEngine& engine, const QString& name, QColor tint = Qt::white);
};
