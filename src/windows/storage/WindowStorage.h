#pragma once

#include <QVector2D>

#include "ui/GameWindow.h"

class Label;

/// Lists the planet's nine products and sells them: with a slider each, or with buttons while the screen
/// reader is on.
class WindowStorage : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Each holds one row for every product.
    SCENE_REF(SceneObject, m_SliderRowContainer)
    SCENE_REF(SceneObject, m_AccessibleButtonContainer)
    SCENE_REF(Label, m_CashLabel)
    /// Its tweens play whenever it is switched on.
    SCENE_REF(SceneObject, m_CashPopUp)
    SCENE_REF(Label, m_CashPopUpAmountLabel)

    static void OnSoldProduct(QVector2D screenPoint, quint64 money);

    void Open() override;
    void Close() override;

private:
    void OnFrame() override;

    static inline QPointer<WindowStorage> m_Instance;
};
