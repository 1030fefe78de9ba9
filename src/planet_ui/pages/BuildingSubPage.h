#pragma once

#include "planet_ui/BottomMenuPage.h"

/// A page that is reached from a building's own page, and goes back to it.
class BuildingSubPage : public BottomMenuPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void GoBack() override;

protected:
    using BottomMenuPage::BottomMenuPage;
};
