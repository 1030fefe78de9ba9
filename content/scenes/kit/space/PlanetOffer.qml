import QtQuick
import QtQuick.Layouts
import Starstead

// The space-object window's page of a planet: one column in portrait, two in landscape.
GridLayout {
    id: offer

    signal colonize

    columns: Display.portrait ? 1 : 2
    columnSpacing: Theme.margin
    rowSpacing: Theme.gap

    PlanetPage {
        id: page
        m_DescriptionLabel: description
        m_Amounts: [ore.bar, crystals.bar, gas.bar]
        m_MissionGoals: [firstGoal.label, secondGoal.label]
        m_MissionRewards: [firstReward, secondReward]
        m_ColonizeButton: colonizeButton
        m_ButtonTextLabel: colonizeButton.label
        m_CannotColonizeLabel: warning
        m_InProgressLabel: inProgress
    }

    ColumnLayout {
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        spacing: Theme.gap

        Paragraph {
            id: description
            ink: Theme.muted
        }
        Spacer {
            visible: Display.landscape
        }
        Caption {
            key: "@S_Resources"
            bold: true
        }

        RowLayout {
            spacing: Theme.gap

            DepositButton {
                id: ore
                icon: "ore"
                key: "@PR_Product_Ore"
                onClicked: page.PlanetButtonClick_Ore()
            }
            DepositButton {
                id: crystals
                icon: "crystals"
                key: "@PR_Product_Crystals"
                onClicked: page.PlanetButtonClick_Crystals()
            }
            DepositButton {
                id: gas
                icon: "gas_container"
                key: "@PR_Product_Gas"
                onClicked: page.PlanetButtonClick_Gas()
            }
        }
    }

    Card {
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop

        Caption {
            key: "@S_MissionGoals"
            bold: true
        }
        OfferedGoalRow {
            id: firstGoal
        }
        OfferedGoalRow {
            id: secondGoal
        }
        Divider {
        }
        Caption {
            key: "@S_Rewards"
            bold: true
        }
        SpaceReward {
            id: firstReward
        }
        SpaceReward {
            id: secondReward
        }
    }

    ColumnLayout {
        Layout.columnSpan: offer.columns
        spacing: Theme.gap

        Paragraph {
            id: warning
            align: Text.AlignHCenter
            ink: Theme.warning
        }
        Paragraph {
            id: inProgress
            key: "@S_ColonyInProgress"
            align: Text.AlignHCenter
            ink: Theme.muted
        }

        PrimaryButton {
            id: colonizeButton
            objectName: "WindowSpaceObject_Button"
            data: TutorialHighlightObject2D {
            }
            Layout.fillWidth: true
            onClicked: offer.colonize()
        }
    }
}
