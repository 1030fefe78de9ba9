/*
 * Renders the models whose names match the patterns on the command line into one grid image and
 * saves it. Each pattern picks names from the library, a suffix from the first @ on is carried
 * over to the names it picked, and the joined list goes to one function that paints pictures and
 * captions row by row. Bad arguments, no match and a failed write all end with exit code 1.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

#include "platform/render/models/ModelLibrary.h"
#include "platform/render/models/ModelPainter.h"

namespace {
constexpr int CAPTION_HEIGHT = 20;

QImage PaintSheet(ModelLibrary& library, const QStringList& names, int size, int columns, ModelPose pose) {
    // Rounds up, so that a last row that is only partly filled still gets its height: 7 names in 6
    // columns give (7 + 5) / 6 = 2 rows. Needs at least one column, which main ensures.
    const int rows = (int(names.size()) + columns - 1) / columns;
    QImage sheet(columns * size, rows * (size + CAPTION_HEIGHT), QImage::Format_RGB32);
    sheet.fill(QColor("#1E2D48"));
    QPainter painter(&sheet);
    painter.setPen(QColor("#A9B8D0"));
    for (int i = 0; i < names.size(); ++i) {
        const QPoint corner(i % columns * size, i / columns * (size + CAPTION_HEIGHT));
        const auto mesh = library.Mesh(names[i]);
        painter.drawImage(corner, PaintModel(*mesh, size, library.NeedsLight(names[i]), pose));
        // Three indices make one triangle. The caption drops the folders of the name but keeps its
        // @ suffix.
        const QString caption =
            QString("%1 (%2)").arg(names[i].section('/', -1)).arg(mesh->indices.size() / 3);
        painter.drawText(QRect(corner + QPoint(0, size), QSize(size, CAPTION_HEIGHT)), Qt::AlignCenter,
                         painter.fontMetrics().elidedText(caption, Qt::ElideLeft, size - CAPTION_HEIGHT / 2));
    }
    return sheet;
}
}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin as it is
    // constructed; with this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Draws a contact sheet of models, each with its number of triangles.");
    options.addHelpOption();
    options.addOptions({{"models", "The folder of the .model files.", "folder", "content/models"},
                        {"size", "The side of one picture.", "pixels", "300"},
                        {"columns", "Pictures in a row.", "count", "6"},
                        {"yaw", "The direction of view.", "degrees", "45"},
                        {"pitch", "How steeply the view looks down.", "degrees", "42"}});
    options.addPositionalArgument("sheet.png", "The file to write.");
    options.addPositionalArgument("pattern...",
                                  "Regular expressions for whole names, with an optional @Palette.");
    options.process(application);
    const QStringList arguments = options.positionalArguments();
    const int size = options.value("size").toInt();
    const int columns = options.value("columns").toInt();
    // Text that is not a number converts to 0, so it is caught here too. showHelp exits the
    // program and does not return.
    if (arguments.size() < 2 || size < 1 || columns < 1) {
        options.showHelp(1);
    }

    ModelLibrary library(options.value("models"));
    QStringList names;
    for (const QString& pattern : arguments.mid(1)) {
        // The suffix is cut off before matching and put back on each match: "ship/.*@Red" is
        // matched as "ship/.*" and gives names that end in "@Red". A name that two patterns match
        // is drawn twice.
        const QString paint = pattern.contains('@') ? '@' + pattern.section('@', 1) : QString();
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern.section('@', 0, 0)));
        for (const QString& name : library.Names().filter(whole)) {
            names << name + paint;
        }
    }
    if (names.isEmpty()) {
        qCritical("No model matches.");
        return 1;
    }
    const ModelPose pose{options.value("yaw").toFloat(), options.value("pitch").toFloat()};
    // With fewer names than columns the sheet shrinks to one full row: 4 names at 6 columns make
    // it 4 wide.
    if (!PaintSheet(library, names, size, std::min(columns, int(names.size())), pose).save(arguments[0])) {
        qCritical("Cannot write %s.", qPrintable(arguments[0]));
        return 1;
    }
    return 0;
}
