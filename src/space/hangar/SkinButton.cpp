/*
 * Shows one paint and reports clicks to the hangar screen, which decides what they do.
 */
#include "space/hangar/SkinButton.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "space/SpaceSupport.h"
#include "space/hangar/ColonyShipScreen.h"
#include "space/ship/ColonyShipManager.h"
#include "space/widgets/SpokenText.h"

using namespace space;

// Must run before the button is used, as it sets the paint that Skin returns.
void SkinButton::InitSkinButton(EShipSkins skin) {
    m_Skin = skin;
    const QString name = ColonyShipManager::GetShipSkinName(skin);
    // Default has "ship_skin_default", Skin01 "ship_skin_01".
    m_SkinTexture->SetSpriteName("Textures/ShipSkins/ship_skin_" + EnumName(skin).remove("Skin").toLower());
    m_SkinNameLabel->SetText(name);
    SetSpokenText(this, Text("@A_SpaceStationShipPaint") + ": " + name + ", " +
                            Text(Ormlyn_AccessibilityManager::KeyForInput("@A_SpaceStationPaintUse")));
}

void SkinButton::OnClick() {
    // Relies on ColonyShipScreen::Open having set Instance; there is no check for null.
    ColonyShipScreen::Instance->SkinButtonSelected(this);
}
