import QtQuick
import QtQuick.Layouts
import "../../Planet"
import Starstead

// The ingredients on the left lead to the product on the right.
MenuPage {
    id: view

    required property var page
    readonly property alias changeButton: change

    component Ingredient: Tile {
        Layout.fillHeight: true

        IngredientRow {
            m_IngredientSprite: sprite
            m_IngredientValue: stock
            m_IngredientPerMinValue: rate
            m_IngredientProgressBar: bar
        }
        Sprite {
            id: sprite
            size: Theme.icon + Theme.tight
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Theme.tight

            RowLayout {
                Label {
                    id: stock
                    Layout.fillWidth: true
                    bold: true
                    size: Theme.captionSize
                }
                Caption {
                    id: rate
                }
            }
            ProgressBar {
                id: bar
                implicitHeight: Theme.tight
            }
        }
    }
    component Fact: Figure {
        Layout.fillWidth: true
        size: Theme.captionSize
    }

    RecipeDisplay {
        m_IngredientRows: [first, second]
        m_SelectedProductSprite: product
        m_EndProductOutputPerMinValue: output
        m_ProductProductionProgress: progress
        m_ProductNameLabel: name
        m_SourceInfoLabel: description
        m_ProductionDurationLabel: duration.label
        m_ProductPriceLabel: price.label
        m_DoubleChanceLabel: chance.label
        m_Container_ProductSelected: facts
        m_Container_IngredientSelected: showProduct
    }
    RowLayout {
        spacing: Theme.tight

        ColumnLayout {
            spacing: Theme.tight

            Ingredient {
                id: first
                objectName: "First Ingredient"
                onClicked: view.page.OnIngredientClicked(0)
            }
            Ingredient {
                id: second
                onClicked: view.page.OnIngredientClicked(1)
            }
        }
        Chevron {
        }
        Button {
            id: change
            objectName: "Change Product Button"
            Layout.fillHeight: true
            implicitHeight: 2 * Theme.touch + Theme.tight
            implicitWidth: 2 * Theme.touch + Theme.gap
            onClicked: view.page.ChangeProduct()

            Plate {
                border.color: Theme.accent
                color: Theme.raised
            }
            ColumnLayout {
                anchors.centerIn: parent
                spacing: Theme.tight
                width: parent.width - Theme.margin

                Sprite {
                    id: product
                    Layout.alignment: Qt.AlignHCenter
                    size: Theme.largeIcon
                }
                ProgressBar {
                    id: progress
                    implicitHeight: Theme.tight
                }
                Caption {
                    id: output
                    Layout.fillWidth: true
                    align: Text.AlignHCenter
                    ink: Theme.text
                }
                Caption {
                    Layout.fillWidth: true
                    align: Text.AlignHCenter
                    bold: true
                    ink: Theme.accent
                    key: "@B_Menu_ChangeProduct"
                }
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        ColumnLayout {
            spacing: 2

            Label {
                id: name
                Layout.fillWidth: true
                bold: true
            }
            Note {
                id: description
            }
        }
        ColumnLayout {
            id: facts
            Layout.fillWidth: false
            Layout.preferredWidth: change.implicitWidth
            spacing: Theme.tight

            Fact {
                id: duration
                icon: "icon_time"
                spokenKey: "@B_Menu_TimePerItem"
            }
            Fact {
                id: price
                icon: "topbar_icon_cash"
                spokenKey: "@B_Menu_Price"
            }
            Fact {
                id: chance
                icon: "icon_double"
                spokenKey: "@B_Menu_DoubleChance"
            }
        }
        IconButton {
            id: showProduct
            objectName: "Show Product Button"
            icon: product.name
            key: "@B_Menu_ShowProduct"
            onClicked: view.page.UpdateWithNewProduct()
        }
    }
}
