import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component Level: Toggle {
        id: level

        property alias icon: sprite.name
        property alias key: caption.key
        readonly property alias sprite: sprite
        readonly property alias kits: kits

        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        group: "Upgrade Levels"
        // Resting on it chooses it, so it is read as an offer, without a state.
        reader.m_CustomHint: true
        reader.m_CustomOff: ""
        reader.m_CustomOn: ""
        reader.m_Hint: "@A_UpgradeOfferHint"
        reader.m_HintIsLocalizationKey: true
        reader.m_ReadType: false
        reader.m_UseCustomOnOff: true
        implicitHeight: Theme.hugeIcon

        TutorialHighlightObject2D {
        }
        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.tight
            width: parent.width - Theme.gap

            Sprite {
                id: sprite
                Layout.alignment: Qt.AlignHCenter
                size: Theme.largeIcon
            }
            Caption {
                id: caption
                Layout.fillWidth: true
                align: Text.AlignHCenter
                ink: Theme.text
            }
        }
        Label {
            id: kits
            anchors.margins: Theme.gap - 2
            anchors.right: parent.right
            anchors.top: parent.top
            bold: true
            size: Theme.captionSize
        }
    }

    BM_UpgradeBuilding {
        id: page
        m_HeaderKey: "@B_Menu_UpgradeHeader"
        m_CurrentLevelButton: current
        m_CurrentLevelSprite: current.sprite
        m_UpgradeButtons: [superior, rare, epic]
        m_UpgradeKitAmountLabels: [superior.kits, rare.kits, epic.kits]
        m_SelectedLevelSprite: selectedSprite
        m_SelectedHeaderLabel: selectedText
        m_ChangeInlay_01: benefit
        m_PerformUpgradeButton: perform
        m_MissingKitLabel: missingKit
    }
    Note {
        key: "@B_Menu_UpgradeInfo"
    }
    RowLayout {
        spacing: Theme.gap

        Level {
            id: current
            key: "@B_Menu_Current"
        }
        Level {
            id: superior
            objectName: "Upgrade Superior Button"
            icon: "UpgradeKit_Superior"
            key: "@B_SuperiorLevel"
        }
        Level {
            id: rare
            objectName: "Upgrade Rare Button"
            icon: "UpgradeKit_Rare"
            key: "@B_RareLevel"
        }
        Level {
            id: epic
            objectName: "Upgrade Epic Button"
            icon: "UpgradeKit_Epic"
            key: "@B_EpicLevel"
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Sprite {
            id: selectedSprite
        }
        Label {
            id: selectedText
            Layout.fillWidth: true
        }
    }
    Note {
        id: missingKit
        ink: Theme.bad
        visible: text !== ""
    }
    RowLayout {
        Layout.fillHeight: false

        Figure {
            id: benefit
            label.objectName: "Upgrade Benefit"
            size: Theme.titleSize

            UpgradeInfoElement {
                m_ChangeAmountLabel: benefit.label
                m_ChangeSprite: benefit.sprite
            }
        }
        Spacer {
        }
        PrimaryButton {
            id: perform
            objectName: "Perform Upgrade Button"
            Layout.preferredWidth: 3 * Theme.touch
            key: "@B_Menu_Upgrade"
            onClicked: page.ConfirmBuildingUpgrade()

            TutorialHighlightObject2D {
            }
        }
    }
}
