#pragma once

#include "planet_ui/BottomMenuPage.h"

class Label;

/// The page of a construction site: a ring that counts down around the building to come.
class BM_UnderConstruction : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_BuildingNameLabel)

    BM_UnderConstruction() : BottomMenuPage(EPageID::UnderConstruction) {}

    void Open() override;

protected:
    void Animate() override;
};
