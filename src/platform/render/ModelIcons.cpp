/*
 * Registers a source of sprites as the program loads: one function tells whether a name is in the
 * icon file, the other paints its model.
 */
#include <QHash>

#include "platform/render/Models.h"
#include "platform/text/Content.h"
#include "platform/widgets/Sprites.h"

// Makes the sprites of content/data/model_icons.json, which are pictures of models.
namespace {
const QString ICON_FILE = QStringLiteral("data/model_icons.json");

/// The model of each sprite name.
const QHash<QString, QString>& IconModels() {
    // Read on the first lookup and kept from then on, so registering needs no content to be
    // loaded.
    static const QHash<QString, QString> models = [] {
        QHash<QString, QString> read;
        const Json file = Content::ReadJson(ICON_FILE);
        for (const auto& entry : file.items()) {
            read.insert(QString::fromStdString(entry.key()),
                        Content::Read<QString>(entry.value(), ICON_FILE));
        }
        return read;
    }();
    return models;
}

[[maybe_unused]] const bool IS_REGISTERED = [] {
    Sprites::AddSource({[](const QString& name) { return IconModels().contains(name); },
                        [](const QString& name, QSize size) {
                            // The icon is square, so the shorter side decides: 64 by 40 gives 40.
                            // An empty size still gives 1.
                            return Models::Icon(IconModels().value(name),
                                                std::max(1, std::min(size.width(), size.height())));
                        }});
    return true;
}();
}  // namespace
