import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component QuickSale: SecondaryButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    BM_SellProduct {
        id: page
        m_HeaderKey: "@G_SellProducts"
        m_DescriptionLabel: description
        m_SalesContainer: sale
        m_CurrentProduct: stock.sprite
        m_CurrentProductAmountInStorage: stock.label
        m_CurrentSalePriceTotal: total.label
        m_SellSlider: slider
    }
    Note {
        id: description
        align: Text.AlignHCenter
    }
    ColumnLayout {
        id: sale
        spacing: Theme.tight

        RowLayout {
            spacing: Theme.gap

            StatCard {
                id: stock
                key: "@B_Menu_Stock"
                label.objectName: "Sale Stock"
                size: Theme.headingSize
            }
            StatCard {
                id: total
                icon: "topbar_icon_cash"
                key: "@B_Menu_YouGet"
                label.ink: Theme.money
                size: Theme.headingSize
            }
        }
        Slider {
            id: slider
            objectName: "Sale Slider"
            fill: Theme.money
            key: "@A_Menu_SaleSlider"
            onChanged: page.SellSliderMovement()
            onThumbReleased: page.ThumbReleased()
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            QuickSale {
                key: "@B_Menu_SellOne"
                onClicked: page.SellOne()
            }
            QuickSale {
                key: "@B_Menu_SellHalf"
                onClicked: page.SellHalf()
            }
            QuickSale {
                objectName: "Sell All Button"
                key: "@B_Menu_SellAll"
                onClicked: page.SellAll()

                TutorialHighlightObject2D {
                }
            }
        }
    }
}
