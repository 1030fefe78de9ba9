#pragma once

#include <QUrl>

#include "platform/widgets/Widget.h"

/// A picture by name, multiplied by the widget's tint. It serves for textures too.
class Sprite : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpriteWidget)

public:
    NOTIFYING_FIELD(QString, name, SpriteName, QString())
    /// For the skin. It is filled when the sprite is first on screen, so hidden pages cost no drawing.
    NOTIFYING_FIELD(QUrl, source, Source, QUrl())

    explicit Sprite(QQuickItem* parent = nullptr);

private:
    void updatePolish() override;
};
