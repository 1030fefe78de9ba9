import QtQuick
import QtQuick.Layouts
import Starstead

ScreenFrame {

    component Paint: HangarSwatch {
        id: paint

        group: "Hangar paints"
        data: SkinButton {
            m_SkinTexture: paint.picture
            m_SkinNameLabel: paint.label
        }
    }

    component Flag: HangarSwatch {
        id: flag

        required property int number

        group: "Hangar flags"
        label.text: number
        reader.m_Prefix: "@S_Flag"
        data: FlagButton {
            m_FlagID: flag.number
            m_FlagTexture: flag.picture
        }
    }

    nameKey: "@S_Hangar"

    ColonyShipScreen {
        id: screen
        m_FadeOutTween: fadeOut
        m_TopContainer: top
        m_BottomContainer: bottom
        m_ShipListContainer: shipTab
        m_HullContainer: paintTab
        m_FlagContainer: flagTab
        m_ShipUnlockContainer: unlock
        m_SelectedShipLabel: shipName
        m_SelectedShipTexture: shipPicture
        m_SpeedProgressSprites: ratings.speed
        m_ColonyPodsProgressSprites: ratings.pods
        m_SkinDescriptionLabel: paintDescription
        m_UnlockedShipNameLabel: unlockedName
        m_ShipUnlockContinueButton: proceed
    }
    TweenAlpha {
        duration: 2 * Theme.slideSeconds
        autoPlay: true
    }
    TweenAlpha {
        id: fadeOut
        from: 1
        to: 0
        duration: Theme.slideSeconds
        onFinished: screen.GoToNextScreen()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: shipTab.visible
    }

    RowLayout {
        id: top
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap

        IconButton {
            objectName: "Hangar Back Button"
            icon: "icon_back"
            key: "@S_BackToSpace"
            onClicked: screen.GoBackToSpaceMap()
        }
        Title {
            Layout.fillWidth: true
            key: "@S_Hangar"
            reader.enabled: false
        }
        IconButton {
            objectName: "Hangar Cargo Button"
            icon: "icon_cargo"
            key: "@S_Cargo"
            onClicked: screen.OnCargoWindow()
        }
        IconButton {
            objectName: "Hangar Bridge Button"
            icon: "crew_seat"
            key: "@S_Bridge"
            onClicked: screen.OnBridgeWindow()
        }
    }

    Panel {
        id: bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.gap, 16 * Theme.touch)
        height: summary.implicitHeight + 2 * Theme.radius

        GridLayout {
            id: summary
            anchors.fill: parent
            anchors.margins: Theme.radius
            columns: Display.portrait ? 1 : 2
            columnSpacing: Theme.wide
            rowSpacing: Theme.gap

            RowLayout {
                Layout.preferredWidth: 1
                spacing: Theme.gap

                Sprite {
                    id: shipPicture
                    size: Theme.touch + Theme.gap
                }
                Title {
                    id: shipName
                    objectName: "Hangar Ship Name"
                    Layout.fillWidth: true
                }
                ShipRatings {
                    id: ratings
                }
            }

            RowLayout {
                Layout.preferredWidth: 1
                spacing: Theme.gap

                PrimaryButton {
                    Layout.fillWidth: true
                    key: "@S_TabShips"
                    onClicked: screen.OnTabShip()
                }
                SecondaryButton {
                    Layout.fillWidth: true
                    key: "@S_TabPaints"
                    onClicked: screen.OnTabHull()
                }
                SecondaryButton {
                    Layout.fillWidth: true
                    key: "@S_TabFlags"
                    onClicked: screen.OnTabFlags()
                }
            }
        }
    }

    HangarSheet {
        id: shipTab
        onDismissed: screen.CloseTab()

        ShipClassCard {
            id: class1
        }
        ShipClassCard {
            id: class2
        }
        ShipClassCard {
            id: class3
        }
        ShipClassCard {
            id: class4
        }
        ShipClassCard {
            id: class5
        }
        PrimaryButton {
            id: select
            objectName: "Select Ship"
            Layout.fillWidth: true
            onClicked: shipList.SwitchToSelectedShip()
        }

        RowLayout {
            id: purchase
            spacing: Theme.gap

            SecondaryButton {
                key: "@S_GetEnergyCells"
                icon: "icon_shop"
                onClicked: screen.GoToShop()
            }
            SpacePrice {
                id: price
                size: Theme.headingSize
            }
            PrimaryButton {
                id: build
                objectName: "Build Ship"
                Layout.fillWidth: true
                key: "@S_Build"
                onClicked: shipList.SwitchToSelectedShip()
            }
        }

        data: ShipListTab {
            id: shipList
            m_ShipScreen: screen
            m_ShipSelectionButtons: [class1, class2, class3, class4, class5]
            m_ShipSelectionHeaderLabel: shipTab.header
            m_SetActiveButton: select
            m_StatusLabel: select.label
            m_PurchaseControls: purchase
            m_PurchaseButton: build
            m_BuildPrice: price
        }
    }

    HangarSheet {
        id: paintTab
        header.key: "@S_TabPaints"
        onDismissed: screen.CloseTab()

        GridLayout {
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Paint {
            }
            Paint {
            }
            Paint {
            }
            Paint {
            }
            Paint {
            }
            Paint {
            }
        }

        Caption {
            id: paintDescription
            Layout.fillWidth: true
            align: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "Select Paint"
            Layout.fillWidth: true
            key: "@G_Select"
            onClicked: screen.OnMakeSkinActive()
        }
    }

    HangarSheet {
        id: flagTab
        header.key: "@S_TabFlags"
        onDismissed: screen.CloseTab()

        RowLayout {
            spacing: Theme.gap

            Flag {
                number: FlagButton.Flag1
            }
            Flag {
                number: FlagButton.Flag2
            }
            Flag {
                number: FlagButton.Flag3
            }
        }
    }

    Item {
        id: unlock
        anchors.fill: parent
        visible: false

        Heading {
            id: unlockedName
            anchors.bottom: proceed.top
            anchors.bottomMargin: Theme.margin
            anchors.horizontalCenter: parent.horizontalCenter
        }
        PrimaryButton {
            id: proceed
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.wide
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 2 * Theme.margin, 8 * Theme.touch)
            key: "@G_Continue"
            onClicked: screen.ShipUpgradeOkButtonPressed()
        }
    }
}
