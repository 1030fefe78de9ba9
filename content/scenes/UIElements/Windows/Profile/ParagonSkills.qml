import QtQuick
import QtQuick.Layouts
import Starstead

ColumnLayout {
    component Paragon: Card {
        readonly property alias button: button
        property alias icon: icon.name
        readonly property alias level: level
        property alias nameKey: name.key
        readonly property alias value: value

        Layout.preferredWidth: 1
        fill: Theme.panel
        padding: Theme.margin

        RowLayout {
            spacing: Theme.radius

            Sprite {
                id: icon

                size: Theme.touch + Theme.gap
            }
            ColumnLayout {
                spacing: 0

                Label {
                    id: name

                    Layout.fillWidth: true
                    bold: true
                }
                Title {
                    id: value

                    ink: Theme.good
                }
                RowLayout {
                    AccessibleLabel {
                    }
                    Caption {
                        key: "@G_Level"
                    }
                    Caption {
                        id: level
                    }
                }
            }
            PrimaryButton {
                id: button

                text: "+1"
            }
        }
    }

    spacing: Theme.radius
    visible: false
    width: parent.width

    ParagonPage {
        id: page

        m_Buttons: [residential.button, commercial.button, industrial.button]
        m_LevelLabels: [residential.level, commercial.level, industrial.level]
        m_NoSkillpointsTween: bump
        m_ParagonSkillPointLabel: points
        m_ParagonUpgradeFX: burst
        m_ValueLabels: [residential.value, commercial.value, industrial.value]
    }
    Title {
        Layout.alignment: Qt.AlignHCenter
        key: "@SK_Paragon"
    }
    Heading {
        id: points

        Layout.alignment: Qt.AlignHCenter
        ink: Theme.accent

        Bump {
            id: bump
        }
        SparkBurst {
            id: burst
        }
    }
    GridLayout {
        columnSpacing: Theme.radius
        columns: Display.portrait ? 1 : 3
        rowSpacing: Theme.radius

        Paragon {
            id: residential

            button.objectName: "ParagonResidential"
            icon: "lower_foodconsumption"
            nameKey: "@SK_ParagonResidentialTitle"

            button.onClicked: page.UpgradeParagon(0)
        }
        Paragon {
            id: commercial

            icon: "more_tax_income"
            nameKey: "@SK_ParagonCommercialTitle"

            button.onClicked: page.UpgradeParagon(1)
        }
        Paragon {
            id: industrial

            icon: "ore"
            nameKey: "@SK_ParagonIndustrialTitle"

            button.onClicked: page.UpgradeParagon(2)
        }
    }
    CenteredText {
        ink: Theme.muted
        key: "@SK_ParagonHint"
    }
}
