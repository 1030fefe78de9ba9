#pragma once

#include <QStringList>

#include "platform/scene/Component.h"

/// Supplies the text dictionary with the game's tables and with the fonts of its languages.
class LocalizationLoader : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Names or patterns of files in content/texts/, in loading order. The first table is the base; later
    /// ones merge into it.
    SCENE_FIELD(QStringList, m_LocalizationFiles, {"*.csv"})
    /// The FontLocalizer's file in content/.
    SCENE_FIELD(QString, m_FontSetupFile, {})

    /// Installs itself at once, as the labels of its scene ask for texts before any component is created.
    LocalizationLoader();

    bool LoadLocalizationFiles() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
