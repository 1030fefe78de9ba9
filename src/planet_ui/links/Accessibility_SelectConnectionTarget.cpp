/*
 * Builds the screen reader's list of link targets for one supplying building and answers its
 * buttons. The selector replaces the open picker by a new one, whose Fill lists the existing
 * receivers first and then, while a port is free, the buildings that could be added. Pressing an
 * entry hands its tile to GameWorldScreen, which links or unlinks it with the building selected
 * there, and the outcome is spoken.
 */
#include "planet_ui/links/Accessibility_SelectConnectionTarget.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/links/LinkRefusalText.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/buildings/ProcessingBuilding.h"
#include "world/view/RegionSpeech.h"

namespace {

bool TakesAnotherSupplier(const Building& building) {
    return building.GetSupplierCount() < building.SupportedIncomingConnections();
}

QString DescribeTarget(const Building& target) {
    QString text = GameWorld::Acc_GetBuildingName(&target);
    // A storage or processing building is told apart by its product as well as its name, and one
    // without a product says so.
    if (target.IsRunBy(EBehaviour::Storage) || qobject_cast<const ProcessingBuilding*>(&target)) {
        const EResourceType product = target.GetProductType();
        text += ", " + (product == EResourceType::None ? Localization::Get("@G_NoProductSelected")
                                                       : Database::GetProductName(product));
    }
    return text;
}

}  // namespace

void Accessibility_SelectConnectionTarget::ShowAccessibilityConnectionTargetSelector(LandscapeTile* tile) {
    // Instance can hold one picker, so the old one has to go before the pointer is overwritten.
    Dismiss();
    Instance = Scene::Instantiate<Accessibility_SelectConnectionTarget>(
        "Accessibility_SelectConnectionTarget", ScreenSystem::Instance->m_OverlayUI);
    // The tile must carry a building; EnterConnectionMode passes the supplier's own tile.
    Instance->Fill(*tile->m_Building);
}

void Accessibility_SelectConnectionTarget::Dismiss() {
    // Instance is cleared before the object is destroyed, so a repeated call finds nothing left to
    // do.
    if (const auto picker = std::exchange(Instance, nullptr)) {
        picker->Object()->SetActive(false);
        picker->Object()->Destroy();
    }
}

/// Back one step: to the building's menu, where the list was opened.
void Accessibility_SelectConnectionTarget::OnCloseButtonPressed() {
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->LeaveConnectionMode();
    }
    // LeaveConnectionMode dismisses the picker too, but returns early when the mode is off. This
    // call covers that case and the one without a screen.
    Dismiss();
}

void Accessibility_SelectConnectionTarget::Fill(const Building& supplier) {
    // Must be set before the first AddTarget, since each button's handler takes its own copy.
    m_Supplier = &supplier;
    const int receivers = supplier.GetReceiverCount();
    QString count = MenuText::OutOf(QString::number(receivers),
                                    QString::number(supplier.SupportedOutgoingConnections())) +
                    ' ' + Localization::Plural("@A_Connections", supplier.SupportedOutgoingConnections());
    if (receivers > 0) {
        count +=
            '\n' + Localization::Get(Ormlyn_AccessibilityManager::KeyForInput("@A_DoubleTapToDisconnect"));
    }
    AddLabel(Localization::Get("@A_ExistingConnections"));
    AddLabel(count);
    for (Building* receiver : supplier.GetReceivers()) {
        AddTarget(*receiver, true);
    }

    // Without a free port the list ends after the existing links, which can still be undone, and
    // the error label stands in for the offers.
    m_ErrorLabel->SetActive(!supplier.HasFreePorts());
    if (!supplier.HasFreePorts()) {
        return;
    }
    AddLabel(Localization::Get("@A_SelectTargetBuilding"));
    const QList<Building*> targets = GameWorld::Instance->GetListOfPotentialReceiversForBuilding(&supplier);
    if (targets.isEmpty()) {
        AddLabel(Localization::Get("@A_NoConnectionTargets").replace("BB", SuppliedKindNames(supplier)));
    }
    for (Building* target : targets) {
        // Potential receivers may include buildings already linked; those have their entry above.
        if (!target->HasSupplier(&supplier)) {
            AddTarget(*target, false);
        }
    }
}

void Accessibility_SelectConnectionTarget::AddLabel(const QString& text) {
    Scene::Instantiate<Label>(m_LabelPrefab, m_ListRoot)->SetText(text);
}

void Accessibility_SelectConnectionTarget::AddTarget(Building& target, bool isConnected) {
    // A full building is still listed, with its reason. One that is already connected gets no
    // refusal, because pressing it unlinks, and that needs no room.
    const QString refusal =
        isConnected || TakesAnotherSupplier(target) ? QString() : Localization::Get("@A_MaxIncomingReached");
    auto* button = Scene::Instantiate<Button>(m_ButtonPrefab, m_ListRoot);
    button->Object()->GetComponentInChildren<Label>()->SetText(
        (DescribeTarget(target) + '\n' + refusal).trimmed());
    // By ear, each entry says whether it is linked or offered, and where it lies, as its region on the map.
    QStringList spoken{DescribeTarget(target),
                       Localization::Get(isConnected ? "@A_Linked" : "@A_CanBeLinked")};
    if (!refusal.isEmpty()) {
        spoken << refusal;
    }
    if (const QString place = RegionSpeech::Place(*target.m_LandscapeTile); !place.isEmpty()) {
        spoken << place;
    }
    button->Object()->GetComponentInChildren<Ormlyn_BaseElement>()->SetCustomText(spoken.join(", "));
    // The building is the connection's context, so its destruction also cuts off the handler that
    // holds it as a raw pointer. The handler captures nothing of the picker itself, because a
    // successful choice leaves the connection mode and so dismisses the picker while this is still
    // running.
    connect(button, &Button::clicked, &target, [refusal, target = &target, supplier = m_Supplier] {
        if (!refusal.isEmpty()) {
            Audio::Play("error_01");
            Ormlyn_AccessibilityManager::Say(refusal);
            return;
        }
        const QString name = GameWorld::Acc_GetBuildingName(target);
        GameWorldScreen::Instance->SelectConnectionTarget(target->m_LandscapeTile);
        if (supplier) {
            // The call above toggles, so the outcome is read back from the building: a link that
            // was there before is now gone.
            const bool isLinked = target->HasSupplier(supplier);
            Ormlyn_AccessibilityManager::Say(
                Localization::Get(isLinked ? "@A_ConnectedTo" : "@A_DisconnectedFrom").replace("XX", name));
        }
        BottomMenu::Show(false);
    });
}
