import QtQuick
import QtQuick.Layouts
import Starstead

ScreenFrame {
    readerGroup.m_Priority: -1

    SpaceMapScreen {
        id: screen
        m_FadeOutTween: fadeOut
        m_SectorName: sectorName
        m_SectorCompletionLabel: sectorNumber
        m_DebugModeLabel: debugLabel
        m_IAPContainer: shop
        m_IAPCount: cells.label
        m_LevelContainer: level
        m_PlayerLevel: levelFigure.label
        m_NewRewardMarker: level.dot
        m_ResearchUI: research
        m_ColonyShipUI: ship
        m_ShipIcon: shipIcon
        m_ColonyShipClassName: shipName
        m_EnginesNumberLabel: engines.label
        m_PodsNumberLabel: pods.label
        m_AvailableLandingPods: freePods.label
        m_TravelDestinationHint: hint
        m_TravelTimer: timer
        m_ShipSelector: marker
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

    Item {
        id: timer
        visible: false

        ShipTravelTimer {
            m_Label: countdown.label
            m_FollowTarget: timerFollower
        }
        UIFollowTarget {
            id: timerFollower
            offset: Qt.vector3d(0, 3, 0)
            destroyWithTarget: false
        }

        Rectangle {
            x: -width / 2
            y: -height
            width: countdown.width + Theme.margin
            height: countdown.height + Theme.gap
            radius: height / 2
            color: Theme.panel
            border.color: Theme.line

            Figure {
                id: countdown
                anchors.centerIn: parent
                icon: "icon_time"
                size: Theme.captionSize
                spokenKey: "@A_TravelTime"
                label.objectName: "Travel Countdown"
            }
        }
    }

    Item {
        id: marker
        visible: false

        ShipSelector {
            m_FollowTarget: markerFollower
            m_TweenIn: markerIn
        }
        UIFollowTarget {
            id: markerFollower
            offset: Qt.vector3d(0, 3, 0)
            destroyWithTarget: false
        }

        Sprite {
            x: -width / 2
            y: -height
            name: "icon_down"

            TweenScale {
                id: markerIn
                duration: Theme.slideSeconds
                easing.type: Easing.OutBack
            }
        }
    }

    Rectangle {
        width: parent.width
        height: 2 * Theme.touch
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.scrim
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    RowLayout {
        id: top
        x: Theme.margin
        y: Theme.gap
        width: parent.width - Theme.margin - Theme.gap
        spacing: Theme.gap

        ColumnLayout {
            spacing: 0

            AccessibleLabel {
            }
            Caption {
                id: sectorNumber
                Layout.fillWidth: true
                bold: true
                ink: Theme.accent
            }
            Title {
                id: sectorName
                objectName: "Sector Name"
                Layout.fillWidth: true
            }
        }

        HudButton {
            id: shop
            objectName: "SpaceMap Shop Button"
            data: TutorialHighlightObject2D {
            }
            reader.m_Prefix: "@A_ShopAndCells"
            onClicked: screen.ShowShopScreen()

            Figure {
                id: cells
                icon: "energy_cell"
                ink: Theme.energy
                label.objectName: "SpaceMap Energy Cells"
            }
            Sprite {
                name: "icon_plus"
                size: Theme.smallIcon
            }
        }

        IconButton {
            objectName: "SpaceMap Settings Button"
            icon: "icon_settings"
            key: "@G_Settings"
            onClicked: screen.ToggleSettingsMenu()
        }
    }

    HudButton {
        id: level
        objectName: "SpaceMap Level Button"
        data: TutorialHighlightObject2D {
        }
        anchors.right: top.right
        anchors.top: top.bottom
        anchors.topMargin: Theme.gap
        onClicked: screen.ShowLevelWindow()

        Figure {
            id: levelFigure
            icon: "icon_xp"
            ink: Theme.experience
        }
    }

    Caption {
        id: debugLabel
        anchors.left: top.left
        anchors.top: Display.portrait ? research.bottom : top.bottom
        key: "@S_DebugMode"
        ink: Theme.warning
    }

    Heading {
        id: hint
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 4
        key: "@S_SelectDestination"
        outline: true
        visible: false
    }

    HudButton {
        id: ship
        objectName: "SpaceMap Ship Button"
        data: TutorialHighlightObject2D {
        }
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: Theme.gap
        width: Display.portrait ? parent.width - 2 * Theme.gap : 7 * Theme.touch
        reader.m_Prefix: "@S_ActiveShip"
        onClicked: screen.OnShowColonyShipInfo()

        Sprite {
            id: shipIcon
            size: Theme.touch
        }

        ColumnLayout {
            spacing: Theme.tight / 2

            Label {
                id: shipName
                Layout.fillWidth: true
                bold: true
            }
            RowLayout {
                spacing: Theme.radius

                Figure {
                    id: engines
                    icon: "ship_speed"
                    size: Theme.captionSize
                    spokenKey: "@S_ShipSpeed"
                }
                Figure {
                    id: pods
                    icon: "colony_pod"
                    size: Theme.captionSize
                    spokenKey: "@S_ShipColonyPods"
                }
            }
        }

        CaptionedValue {
            id: freePods
            key: "@S_FreePods"
            size: Theme.headingSize
            ink: Theme.accent
            label.objectName: "Free Pods"
        }
    }

    HudButton {
        id: research
        objectName: "SpaceMap Research Button"
        data: TutorialHighlightObject2D {
        }
        // In portrait it shares the row of the level button, so that the lower part of the map, which the
        // ship panel already narrows, stays clear for the planets' captions.
        x: Display.portrait ? top.x : parent.width - width - Theme.gap
        y: Display.portrait ? top.y + top.height + Theme.gap : parent.height - height - Theme.gap
        width: Display.portrait ? Math.min(implicitWidth, level.x - x - Theme.gap) : implicitWidth
        onClicked: screen.OnGoToResearchTree()

        ResearchStatusLine {
            m_ResearchAttentionMarker: research.dot
            m_ResearchTimeRemainingLabel: researchStatus
        }
        Sprite {
            name: "icon_research"
            size: Theme.wide + Theme.gap
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                key: "@S_Research"
                bold: true
            }
            Caption {
                id: researchStatus
                Layout.fillWidth: true
            }
        }
    }
}
