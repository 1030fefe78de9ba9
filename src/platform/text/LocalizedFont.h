#pragma once

#include <QQmlEngine>

#include "platform/text/Localization.h"

/// The font family that stands for an authored one in the current language. The theme's fonts go through it,
/// which is how every label follows a change of language.
class LocalizedFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString authored MEMBER m_Authored NOTIFY changed)
    Q_PROPERTY(QString family READ Family NOTIFY changed)

public:
    LocalizedFont() { Localization::onLocalizeListeners.Subscribe(this, &LocalizedFont::changed); }

    QString Family() const { return Localization::LocalizeFont(m_Authored); }

Q_SIGNALS:
    void changed();

private:
    QString m_Authored;
};
