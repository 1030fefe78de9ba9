import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    id: view

    required property BottomMenu menu

    BM_StorageFacility {
        id: page
        m_ProductButton: product
        m_CurrentProduct: sprite
        m_NoProductLabel: noProduct
        m_StorageCountLabel: count
        m_StorageLevelBar: level
        m_LocalCapacity: capacity
    }
    RowLayout {
        Layout.maximumHeight: 2 * Theme.touch
        spacing: Theme.gap

        Tile {
            id: product
            objectName: "Storage Product Button"
            Layout.fillHeight: true
            Layout.fillWidth: false
            Layout.preferredWidth: Theme.hugeIcon + Theme.gap
            onClicked: view.menu.ProductSelectionClicked()

            TutorialHighlightObject2D {
            }
            Sprite {
                id: sprite
                size: Theme.largeIcon
            }
            Chevron {
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Theme.tight

            Heading {
                id: count
                objectName: "Storage Count"
                Layout.fillWidth: true
                reader.m_Prefix: "@B_Menu_Stock"
            }
            Label {
                id: noProduct
                Layout.fillWidth: true
                bold: true
                key: "@PR_SelectProduct"
            }
            ProgressBar {
                id: level
            }
            RowLayout {
                AccessibleLabel {
                }
                Caption {
                    key: "@B_Capacity"
                }
                Caption {
                    id: capacity
                    Layout.fillWidth: true
                    ink: Theme.text
                }
            }
        }
        SecondaryButton {
            objectName: "Sell Button"
            icon: "topbar_icon_cash"
            key: "@B_Menu_Sell"
            onClicked: page.SellButtonClicked()

            TutorialHighlightObject2D {
            }
        }
    }
}
