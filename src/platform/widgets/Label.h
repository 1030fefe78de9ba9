#pragma once

#include "platform/widgets/Widget.h"

/// A text on screen. It may hold the inline codes of Markup. A label with a key shows that key's text and
/// follows the language.
class Label : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelWidget)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY looksChanged)
    Q_PROPERTY(QColor drawnColor READ DrawnColor NOTIFY looksChanged)

public:
    NOTIFYING_FIELD(bool, outline, Outline, false)
    NOTIFYING_FIELD(QColor, outlineColor, OutlineColor, QColor(Qt::black))
    /// Empty leaves the skin's font.
    NOTIFYING_FIELD(QString, fontFamily, FontFamily, QString())
    NOTIFYING_FIELD(bool, upperCase, UpperCase, false)
    /// Shows codes as they stand; for texts that other players wrote.
    NOTIFYING_FIELD(bool, plain, Plain, false)
    /// The colour in which the skin draws an untinted label.
    NOTIFYING_FIELD(QColor, ink, Ink, QColor(Qt::white))
    /// The skin's readable stand-ins for the pure tints that the game sets, by "#rrggbb".
    NOTIFYING_FIELD(QVariantMap, tones, Tones, QVariantMap())

    explicit Label(QQuickItem* parent = nullptr);

    QString Text() const { return m_Text; }
    /// The label stops following its key.
    void SetText(const QString& text);
    QString Key() const { return m_Key; }
    void SetKey(const QString& key);

    /// What the player reads: the text without its codes.
    QString VisibleText() const;
    QString StyledText() const;
    QColor DrawnColor() const { return Tone(Color()); }

Q_SIGNALS:
    void textChanged();
    void looksChanged();

private:
    void Show(const QString& text);
    QColor Tone(QColor tint) const;

    QString m_Text;
    QString m_Key;
    bool m_FollowsLanguage = false;
    /// A change waits for a curtain to lift.
    bool m_IsHeldBack = false;
};
