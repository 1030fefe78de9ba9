#pragma once

#include "platform/scene/Component.h"

/// Makes a label follow the language when its `text` is a key or its `fontFamily` is not one of the theme's.
class TextLabelLocalize : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool localizeText MEMBER LocalizeText)
    Q_PROPERTY(bool localizeFont MEMBER LocalizeFont)

public:
    bool LocalizeText = true;
    bool LocalizeFont = true;

    void OnLocalizeEvent();

protected:
    void OnCreate() override;
    void OnStart() override { OnLocalizeEvent(); }

private:
    std::optional<QString> m_OriginalFont;
};
