#pragma once

#include <QPointer>

#include "platform/scene/Component.h"
#include "world/buildings/BuildingTrouble.h"

class Building;
class Label;

/// The line at the top of a building's page that says what keeps the building from working and what to do
/// about it. It is hidden while nothing does. A trouble that arises while the page is open is also spoken.
class TroubleNote : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_TitleLabel)
    SCENE_REF(Label, m_AdviceLabel)

    /// Without a building the note hides.
    void Show(const Building* building);

private:
    QPointer<const Building> m_Building;
    BuildingTrouble m_Trouble;
};
