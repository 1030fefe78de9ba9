#pragma once

#include "online/OnlineRecords.h"
#include "platform/scene/Component.h"

class Label;
class Ormlyn_BaseElement;

/// One thing for sale, with its price and contents as the catalog has them.
class ShopOffer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QString, m_ItemID, QString())
    /// The key of what the screen reader says first; every "5" in its text stands for the price.
    SCENE_FIELD(QString, m_SpokenKey, QString())
    SCENE_REF(Label, m_CostLabel)
    SCENE_REF(Ormlyn_BaseElement, m_BuyButtonReader)
    /// One {sprite, amount} for each kind of item, and last one for the energy cells.
    NOTIFYING_FIELD(QVariantList, contents, Contents, QVariantList())

    /// Answers whether the catalog has a price for it.
    bool ShowCatalogEntry();
    /// What the item holds, as the screen reader says it.
    static QString SpokenContents(const QString& itemID);

protected:
    /// What the screen reader says after the contents.
    virtual QStringList SpokenDetails() const { return {}; }
};
