#pragma once

#include "planet_ui/BottomMenu.h"
#include "planet_ui/BottomMenuPage.h"

class Label;

/// Tells a player who looks for research on the planet that it is done aboard the ship.
class BM_ResearchTasks : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Label, m_ResearchNamesList)

    BM_ResearchTasks() : BottomMenuPage(EPageID::ResearchTasks) {}

    void GoBack() override { BottomMenu::GoToPage(EPageID::ColonyBase); }
};
