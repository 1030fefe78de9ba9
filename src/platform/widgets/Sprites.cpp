/*
 * Finds pictures by name and serves them to QML as images. Address checks the name and builds a
 * link that holds tint and name; when an image loads it, Provider takes the link apart, has Draw
 * ask the first source that knows the name, and multiplies the result by the tint. The SVG files
 * are the first source, and AddSource appends others.
 */
#include "platform/widgets/Sprites.h"

#include <QFileInfo>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {

constexpr const char* PROVIDER = "sprite";
constexpr int DEFAULT_SIDE = 64;

// The folder is listed once, at first use; files added later are not seen.
const QHash<QString, QString>& Files() {
    static const QHash<QString, QString> FILES = [] {
        QHash<QString, QString> files;
        for (const QString& file : Content::List("sprites", "*.svg")) {
            // "sprites/icons/star.svg" is entered as "star" and as "icons/star". If two folders
            // hold the same bare name, the later one listed takes it, and the paths still tell
            // them apart.
            files.insert(QFileInfo(file).completeBaseName(), file);
            files.insert(file.section('/', 1).chopped(4), file);
        }
        return files;
    }();
    return FILES;
}

QImage DrawFile(const QString& name, QSize size) {
    QSvgRenderer renderer(Content::Path(Files().value(name)));
    if (!renderer.isValid()) {
        Content::ReportFault(Files().value(name), "not a valid picture");
        return {};
    }
    // A 100 by 50 picture asked for at 64 by 64 comes out 64 by 32. A very thin one keeps at least
    // one pixel each way, as an image without area cannot be painted on.
    QImage image(renderer.defaultSize().scaled(size, Qt::KeepAspectRatio).expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

std::vector<Sprites::Source>& Sources() {
    // Standing first, the files win over an added source that knows the same name.
    static std::vector<Sprites::Source> sources{
        {[](const QString& name) { return Files().contains(name); }, DrawFile}};
    return sources;
}

// The pointer leads into the vector, so it must not be kept across AddSource, which may move the
// elements.
const Sprites::Source* SourceOf(const QString& name) {
    const auto source =
        std::ranges::find_if(Sources(), [&](const Sprites::Source& each) { return each.m_Has(name); });
    return source == Sources().end() ? nullptr : &*source;
}

void Multiply(QImage& image, QColor tint) {
    // The loop reads each pixel as 32 bits, which this format ensures. As its colours are already
    // multiplied by alpha, scaling them alone keeps the pixel valid.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                          qBlue(pixel) * tint.blue() / 255, qAlpha(pixel));
        }
    }
}

/// Serves "rrggbb/name".
class Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override {
        // Everything after the first slash is the name, so "ff0000/icons/star" yields
        // "icons/star". A request that lacks a width or a height gets the default square.
        QImage image = Sprites::Draw(QUrl::fromPercentEncoding(id.section('/', 1).toUtf8()),
                                     wanted.isEmpty() ? QSize(DEFAULT_SIDE, DEFAULT_SIDE) : wanted);
        if (const QColor tint('#' + id.section('/', 0, 0)); tint != Qt::white) {
            Multiply(image, tint);
        }
        *size = image.size();
        return image;
    }
};

}  // namespace

void Sprites::AddSource(Source source) {
    Sources().push_back(std::move(source));
}

bool Sprites::Has(const QString& name) {
    // The empty names count as known though no file need bear them, so Address gives them an empty
    // link without an error.
    return name.isEmpty() || name == "none" || SourceOf(name);
}

QStringList Sprites::FileNames() {
    QStringList names = Files().keys();
    // Each file is also listed by its path; dropping those leaves the bare names.
    names.removeIf([](const QString& name) { return name.contains('/'); });
    names.sort();
    return names;
}

QImage Sprites::Draw(const QString& name, QSize size) {
    const Source* source = SourceOf(name);
    return source ? source->m_Draw(name, size) : QImage();
}

QUrl Sprites::Address(QQmlEngine& engine, const QString& name, QColor tint) {
    if (!Has(name)) {
        Log("Sprites").Error(QString("There is no sprite '%1'").arg(name));
    }
    if (!SourceOf(name)) {
        return {};
    }
    if (!engine.imageProvider(PROVIDER)) {
        // The engine takes ownership of the provider.
        engine.addImageProvider(PROVIDER, new Provider);
    }
    return QString("image://%1/%2/%3").arg(PROVIDER, tint.name().mid(1), name);
}
