import QtQuick
import QtQuick.Layouts
import Starstead

GridLayout {
    component StatRow: RowLayout {
        readonly property alias caption: caption
        readonly property alias value: value

        AccessibleLabel {
        }
        Label {
            id: caption

            ink: Theme.muted
        }
        Label {
            id: value

            Layout.fillWidth: true
            align: Text.AlignRight
            bold: true
        }
    }

    columnSpacing: Theme.radius
    columns: Display.portrait ? 1 : 2
    rowSpacing: Theme.radius
    visible: false
    width: parent.width

    BuildingStatsPage {
        id: page

        m_BuildingButtons: buildings
        m_CategoryButtons: [residential, commercial, industrial]
        m_SelectedBuildingFlavorText: description
        m_SelectedBuildingLabel: buildingName
        m_SelectedBuildingSprite: buildingSprite
        m_StatsLabels: [row0.caption, row1.caption, row2.caption, row3.caption, row4.caption]
        m_StatsValueLabels: [row0.value, row1.value, row2.value, row3.value, row4.value]
    }
    OutlinedCard {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        padding: Theme.gap

        RowLayout {
            spacing: Theme.tight

            Tab {
                id: residential

                group: "StatsCategories"
                key: "@B_Category_Residential"

                onClicked: page.OnCategoryResidential()
            }
            Tab {
                id: commercial

                group: "StatsCategories"
                key: "@B_Category_Commercial"

                onClicked: page.OnCategoryCommercial()
            }
            Tab {
                id: industrial

                group: "StatsCategories"
                key: "@B_Category_Industrial"

                onClicked: page.OnCategoryIndustrial()
            }
        }
        Grid {
            id: buildings

            Layout.fillWidth: true
            Layout.preferredHeight: 2 * Theme.hugeIcon + spacing
            Layout.preferredWidth: 1
            columns: 4
            spacing: Theme.tight

            Repeater {
                model: 8

                Toggle {
                    id: tile

                    group: "StatsBuildings"
                    height: Theme.hugeIcon
                    width: (buildings.width - 3 * buildings.spacing) / 4

                    data: BuildingStatsButton {
                        id: building

                        m_BuildingIcon: icon
                        m_Toggle: tile
                    }

                    onClicked: building.ButtonClicked()

                    Sprite {
                        id: icon

                        anchors.centerIn: parent
                        size: Theme.hugeIcon - Theme.radius
                    }
                }
            }
        }
    }
    OutlinedCard {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        padding: Theme.margin

        RowLayout {
            spacing: Theme.radius

            Sprite {
                id: buildingSprite

                size: Theme.hugeIcon
            }
            ColumnLayout {
                spacing: Theme.tight

                Heading {
                    id: buildingName

                    Layout.fillWidth: true
                }
                Paragraph {
                    id: description

                    ink: Theme.muted
                    size: Theme.captionSize
                }
            }
        }
        Divider {
        }
        StatRow {
            id: row0
        }
        StatRow {
            id: row1
        }
        StatRow {
            id: row2
        }
        StatRow {
            id: row3
        }
        StatRow {
            id: row4
        }
    }
}
