#pragma once

#include "planet_ui/BottomMenuPage.h"

class Button;

/// The page of a free region, one step back from the build menu.
class BM_EmptyRegion : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, m_BuildButton)

    BM_EmptyRegion() : BottomMenuPage(EPageID::EmptyRegion) {}

    void Open() override;

    /// The header for the screen reader, which names the region's resource too.
    static void SpeakRegionInHeader();
};
