import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component Stock: Figure {
        id: stock

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        label.bold: false
        size: Theme.captionSize

        TradePortStorageButton {
            m_ProductSprite: stock.sprite
            m_CurrentAmountLabel: stock.label
        }
    }

    BM_TradePort {
        id: page
        m_ProductSprite: product
        m_OfferAmountLabel: offer
        m_WaitTimerLabel: timer
        m_DeliverOfferButton: deliver
        m_SkipWaitButton: skip
        m_SkipAndRefreshTextLabel: skipText
        m_EnergyCellAmountLabel: price.label
    }
    RowLayout {
        spacing: Theme.radius

        Sprite {
            id: product
            size: Theme.touch
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            Caption {
                key: offer.visible ? "@B_Menu_Offer" : "@B_Menu_NextOffer"
                reader.enabled: false
            }
            Title {
                id: offer
                objectName: "Trade Offer"
                Layout.fillWidth: true
            }
            Title {
                id: timer
                objectName: "Trade Wait"
                Layout.fillWidth: true
            }
        }
    }
    Card {
        padding: Theme.gap

        // One for each product, in the order of their numbers.
        GridLayout {
            columnSpacing: Theme.tight
            columns: Display.portrait ? 4 : 6
            rowSpacing: Theme.gap

            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
            Stock {
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Tile {
            id: skip
            objectName: "New Offer Button"
            onClicked: page.OnGetNewQuest()

            Label {
                id: skipText
                Layout.fillWidth: true
                bold: true
            }
            CellPrice {
                id: price
            }
        }
        PrimaryButton {
            id: deliver
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "@B_Menu_Deliver"
            onClicked: page.OnAttemptToCompleteQuest()
        }
    }
}
