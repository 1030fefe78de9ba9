import QtQuick
import QtQuick.Layouts
import "ResearchTree"
import Starstead

WindowFrame {
    preferredHeight: body.implicitHeight
    preferredWidth: Display.portrait ? 400 : 680
    titleKey: "@R_BoostTitle"

    window: WindowResearchBoosterConfirmation {
        id: booster

        m_BoostAmountLabel: useBooster.amount
        m_BuyOutButton: finishNow.action
        m_BuyOutButtonLabel: finishNow.action.label
        m_CurrentBoostersLabel: useBooster.owned
        m_CurrentEnergyCellsLabel: finishNow.owned
        m_ECCostToFinishLabel: finishNow.amount
        m_NoBoostersTweens: useBooster.refusal
        m_NoECTweens: finishNow.refusal
        m_PurchaseBlocker: blocker
        m_TaskRewardLabel: reward
        m_TaskSprite: sprite
        m_TaskTimeRemaingingLabel: timeLeft
        m_TimeAnimationTween: bounce
        m_UseResearchBooosterButton: useBooster.action
        m_UseResearchBooosterButtonLabel: useBooster.action.label
    }

    GridLayout {
        id: body

        anchors.fill: parent
        columnSpacing: Theme.radius
        columns: Display.portrait ? 1 : 2
        rowSpacing: Theme.radius

        RowLayout {
            Layout.columnSpan: body.columns
            spacing: Theme.radius

            Sprite {
                id: sprite

                size: Theme.hugeIcon
            }
            ColumnLayout {
                spacing: Theme.tight

                Title {
                    id: timeLeft

                    Layout.fillWidth: true
                    objectName: "BoosterTimeLeft"
                    reader.m_Prefix: "@R_TimeLeft"

                    Tremble {
                        id: bounce

                        to: Qt.vector3d(0, 5, 0)
                    }
                }
                Paragraph {
                    id: reward

                    ink: Theme.muted
                }
            }
        }
        SpeedUpOffer {
            id: useBooster

            action.objectName: "UseBooster"
            icon: "research_booster"
            more.objectName: "MoreBoosters"

            action.onClicked: booster.OnUseResearchBooster()
            onShopRequested: booster.OnGoToShopResearchBooster()
        }
        SpeedUpOffer {
            id: finishNow

            action.objectName: "FinishNow"
            amount.objectName: "FinishCost"
            amount.reader.m_Prefix: "@G_VirtualCurrency"
            icon: "energy_cell"

            action.onClicked: booster.OnFinishNow()
            onShopRequested: booster.OnGoToShopEnergyCells()
        }
    }
    Blocker {
        id: blocker

        // Far enough to cover the frame's close button too.
        anchors.margins: -Math.max(Display.width, Display.height)
        visible: false
    }
}
