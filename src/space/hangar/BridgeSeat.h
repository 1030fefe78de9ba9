#pragma once

#include "platform/scene/Component.h"

class Label;

/// A crew seat on the bridge. Nobody can be put in it, so it is always empty.
class BridgeSeat : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EBridgeSeatType { None, Command, Helm, Weapons, Science, Engineering };
    Q_ENUM(EBridgeSeatType)

    SCENE_FIELD(EBridgeSeatType, m_SeatType, EBridgeSeatType::None)
    SCENE_REF(Label, m_NameLabel)
    SCENE_REF(Label, m_CurrentLevel)

    void UpdateSeat();
};
