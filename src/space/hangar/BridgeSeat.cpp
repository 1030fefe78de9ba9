/*
 * Builds the name key from the seat type, so Helm gives "@S_Seat_Helm".
 */
#include "space/hangar/BridgeSeat.h"

#include "platform/text/EnumNames.h"
#include "platform/widgets/Label.h"

void BridgeSeat::UpdateSeat() {
    m_NameLabel->SetKey("@S_Seat_" + EnumName(m_SeatType));
    m_CurrentLevel->SetText("Empty");
}
