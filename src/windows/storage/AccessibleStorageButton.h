#pragma once

#include "windows/storage/StorageRow.h"

class Ormlyn_BaseElement;

/// A row for the screen reader, whose buttons sell at once and announce the money.
class AccessibleStorageButton : public StorageRow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Ormlyn_BaseElement, m_SummaryReader)
    SCENE_REF(Ormlyn_BaseElement, m_SellOneReader)
    SCENE_REF(Ormlyn_BaseElement, m_SellHalfReader)
    SCENE_REF(Ormlyn_BaseElement, m_SellAllReader)

    void InitSalesButton(EResourceType product) override;

    Q_INVOKABLE void SellOne() { SellProduct(1); }
    /// Rounded up, so that a single unit is sold too.
    Q_INVOKABLE void SellHalf() { SellProduct(m_CurrentAmountInStorage - m_CurrentAmountInStorage / 2); }
    Q_INVOKABLE void SellAll() { SellProduct(m_CurrentAmountInStorage); }

private:
    void SellProduct(quint32 amount);
    void ShowStock() override;
    QString SpokenText(const QString& key) const;
};
