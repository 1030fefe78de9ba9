#pragma once

#include "planet_ui/BottomMenuPage.h"

class Button;
class Label;

/// The page of a commercial complex: the planet's running task and what this complex earns from it.
class BM_CommercialComplex : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Leads to the choice of a task.
    SCENE_REF(Button, m_SelectionText)
    SCENE_REF(Label, m_CashOutputLabel)
    SCENE_REF(SceneObject, m_NoTaskError)

    BM_CommercialComplex() : BottomMenuPage(EPageID::CommercialComplex) {}

    void Open() override;
    void UpdateUIElements() override;

protected:
    void Animate() override;

private:
    void UpdateTaskUI();
};
