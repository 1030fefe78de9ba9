/*
 * Fills the links panel in two steps. ShowLinks runs when the links are shown or change: it writes
 * the counts and the button, and keeps whether the building can deliver and what is wrong with its
 * links. ShowFlows and ShowOutput then update the amounts per minute, and ShowOutput depends on
 * what ShowLinks kept. Both ShowLinks and ShowOutput end in ShowErrors, which picks the one
 * message to display.
 */
#include "planet_ui/menu/LinksPanel.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "world/GameWorld.h"
#include "world/buildings/Building.h"
#include "world/buildings/Housing.h"
#include "world/buildings/Storage.h"

namespace {

QString LinkCount(int count, int supported) {
    return MenuText::OutOf(QString::number(count), QString::number(supported));
}

QString PlateOf(bool isWorking) {
    return isWorking ? "button_small_normal" : "button_small_normal_oragne";
}

// Takes an amount per tick, as the buildings store it, and converts it to the amount per minute
// that the panel shows.
QString Flow(float perTick, const QString& pattern) {
    return MenuText::Rate(NumberFormat::Format(MenuText::PerMinute(perTick), pattern));
}

/// Empty when nothing is wrong.
QString DescribeLinkError(const Building& building) {
    const EResourceType product = building.GetProductType();
    // A storage is only faulted for having no product, and housing only for having no supplier,
    // since it is judged by what comes in. Every other behaviour is judged by its receivers below.
    switch (building.Kind().behaviour) {
        case EBehaviour::Storage:
            return product == EResourceType::None ? Localization::Get("@PR_NoProductSelected") : QString();
        case EBehaviour::Housing:
            return building.GetSupplierCount() == 0 ? Localization::Get("@B_BuildingNotConnected")
                                                    : QString();
        default: break;
    }
    if (building.GetReceiverCount() == 0) {
        return Localization::Get("@B_BuildingNotConnected");
    }
    // Tested before the product, so a building whose receivers are valid reports no error even
    // while its product is None.
    if (building.HasValidReceivers(true, true)) {
        return {};
    }
    // Has to come before the last message, which puts the product's name into its text.
    if (product == EResourceType::None) {
        return Localization::Get("@PR_NoProductSelected");
    }
    return Localization::Get("@B_ConnectedWarehouseDoesntAccept")
        .replace("PP", Database::GetProductName(product));
}

}  // namespace

void LinksPanel::ShowSides(bool incoming, bool outgoing) {
    m_IncomingContainer->SetActive(incoming);
    m_OutgoingContainer->SetActive(outgoing);
    m_ConnectionButton->SetActive(outgoing);
}

void LinksPanel::ShowLinks(const Building& building) {
    const bool isStorage = building.IsRunBy(EBehaviour::Storage);
    const bool hasReceiver = building.GetReceiverCount() > 0;
    // A storage counts as working even without a receiver; any other building needs at least one
    // receiver and a valid one. With 0 receivers a storage keeps the normal tint on its outgoing
    // count, while a producer gets the worse one.
    m_ShowProductionStats = isStorage || (hasReceiver && building.HasValidReceivers(true, true));

    m_NumConnectionsInLabel->SetText(
        LinkCount(building.GetSupplierCount(), building.SupportedIncomingConnections()));
    m_IncomingButtonSprite->SetSpriteName(PlateOf(building.GetSupplierCount() > 0));
    m_NumConnectionsOutLabel->SetText(
        LinkCount(building.GetReceiverCount(), building.SupportedOutgoingConnections()));
    m_NumConnectionsOutLabel->SetColor(m_ShowProductionStats ? Tint::Normal : Tint::Worse);
    m_OutgoingButtonSprite->SetSpriteName(PlateOf(m_ShowProductionStats));
    // When this is false there is at least one receiver, which the spoken text below relies on
    // when it takes the first of the list.
    const bool offersLinks = !hasReceiver || isStorage;  // else its one link can only be undone
    m_ConnectionButtonLabel->SetKey(offersLinks ? "@G_Connect" : "@G_DisconnectBuilding");
    // A building may both take and give, so the reader says which way a new link goes, and which link is
    // undone.
    MenuText::Speak(
        m_ConnectionButton,
        offersLinks
            ? Localization::Get("@A_ConnectOutgoing")
            : Localization::Get("@A_DisconnectFrom")
                  .replace("XX", GameWorld::Acc_GetBuildingName(building.GetReceivers().constFirst())));

    m_LinkError = DescribeLinkError(building);
    // Shows the link error at once. A lack of ingredients is only known to ShowOutput, which may
    // replace the message later.
    ShowErrors(false);
}

// Called by the menu's refresh for whatever building is current, so a producer passes through here
// untouched.
void LinksPanel::ShowFlows(const Building& building) {
    // ShowOutput may have left the worse tint on this shared label for an earlier building.
    if (qobject_cast<const Storage*>(&building) || qobject_cast<const Housing*>(&building)) {
        m_PerMinInLabel->SetColor(Tint::Normal);
    }
    if (const auto* storage = qobject_cast<const Storage*>(&building)) {
        m_PerMinInLabel->SetText(Flow(storage->m_LastTickIncoming, "0.0"));
        m_PerMinOutLabel->SetText(Flow(storage->m_LastTickOutgoing, "0.0"));
        m_PerMinOutLabel->SetColor(Tint::Normal);
    } else if (const auto* house = qobject_cast<const Housing*>(&building)) {
        // Housing passes nothing on, so only its food consumption is written, as the incoming
        // flow.
        m_PerMinInLabel->SetText(Flow(house->GetTotalFoodConsumptionPerTick(), "0.0"));
    }
}

void LinksPanel::ShowOutput(const Building& building, float perTickOutput, bool errorActive) {
    // A last tick without output falls back to the average, so the display does not drop to zero
    // between two deliveries.
    const float actual = building.m_ProducedLastTick > 0 ? building.m_ProducedLastTick
                                                         : building.GetAverageProductionPerTick();
    // Without a working link nothing flows either way; a producer's incoming flow is not shown otherwise.
    m_PerMinInLabel->SetText(m_ShowProductionStats ? QString() : MenuText::Rate("0"));
    m_PerMinInLabel->SetColor(m_ShowProductionStats ? Tint::Normal : Tint::Worse);
    if (!m_ShowProductionStats || errorActive) {
        m_PerMinOutLabel->SetText(MenuText::Rate("0"));
        m_PerMinOutLabel->SetColor(Tint::Worse);
    } else {
        // The flow is capped at the expected output: with 2 expected per tick, an actual 3 is
        // shown as 2 in the normal tint, and an actual 1.5 is shown as it is in the partial tint.
        m_PerMinOutLabel->SetText(Flow(std::min(actual, perTickOutput), "N1"));
        m_PerMinOutLabel->SetColor(actual < perTickOutput ? Tint::Partial : Tint::Normal);
    }
    ShowErrors(m_ShowProductionStats && !building.m_InsufficientIngredientsLasTick.isEmpty());
}

void LinksPanel::ShowErrors(bool lacksIngredients) {
    // Only a building whose link works can lack ingredients, so the two never come together.
    const QString error = lacksIngredients ? Localization::Get("@PR_MissingResources") : m_LinkError;
    m_ErrorLabel->SetText(error);
    m_ErrorLabel->SetColor(Tint::Worse);
    // Hidden when there is nothing to say, and also when the trouble note already reports a
    // problem on the building's own page.
    m_ErrorLabel->SetActive(!error.isEmpty() && !BottomMenu::IsTroubleTold());
}

void LinksPanel::ShowConnectionErrorEffect() {
    Audio::Play("error_01");
    m_ConnectionsErrorTween->Restart();
}
