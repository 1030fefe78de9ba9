import QtQuick
import QtQuick.Layouts
import Starstead

// What hangs on a space object: its state below its ring and, once selected, a card. The card is below the
// object in portrait and beside it in landscape.
Item {
    component CardButton: SecondaryButton {
        property bool main

        edge: main ? fill : Theme.line
        fill: main ? Theme.accent : Theme.raised
        ink: main ? Theme.accentInk : Theme.text
    }

    SpaceObjectSelector {
        id: selector
        m_RingState: stateLine
        m_ObjectName: name
        m_UndiscoveredText: outOfReach
        m_StateBadge: badge
        m_ObjectInfoText: figures
        m_ColonizationStateStatus: progress.label
        m_BuildingsStatus: buildings.label
        m_ColonistsStatus: colonists.label
        m_ButtonPanel: card
        m_TravelButton: travel
        m_InfoButton: info
        m_ActionText: info.label
        m_DebugButtons: debugButtons
    }

    Item {
        id: stateAnchor

        UIFollowTarget {
            offset: Qt.vector3d(0, -8.4, 0)
            destroyWithTarget: false
        }

        Item {
            Caption {
                id: stateLine
                // Centred below the object, but kept whole on screen when the object is at its edge.
                x: Math.max(Theme.gap - stateAnchor.x, Math.min(-width / 2, Display.width - Theme.gap - stateAnchor.x - width))
                bold: true
                ink: Theme.text
                outline: true
                outlineColor: Theme.ground
                reader.enabled: false

                // The guide's task line and hints keep clear of it, as of the ring above it.
                KeepInView {
                }
            }
        }
    }

    Item {
        UIFollowTarget {
            offset: Display.portrait ? Qt.vector3d(0, -8.4, 0) : Qt.vector3d(9, 0, 0)
            destroyWithTarget: false
        }

        Item {
            Panel {
                id: card
                x: Display.portrait ? -width / 2 : Theme.gap
                y: Display.portrait ? Theme.wide : -height / 2
                width: Math.max(rows.implicitWidth, 4 * Theme.touch) + 2 * Theme.radius
                height: rows.implicitHeight + 2 * Theme.radius
                visible: false

                TweenAlpha {
                    duration: Theme.slideSeconds
                    autoPlay: true
                }

                ColumnLayout {
                    id: rows
                    anchors.fill: parent
                    anchors.margins: Theme.radius
                    spacing: Theme.gap

                    Heading {
                        id: name
                        Layout.alignment: Qt.AlignHCenter
                        reader.enabled: false
                    }
                    Paragraph {
                        id: outOfReach
                        key: "@S_OutOfReach"
                        align: Text.AlignHCenter
                        ink: Theme.bad
                        size: Theme.captionSize
                        reader.enabled: false
                    }

                    Figure {
                        id: badge
                        Layout.alignment: Qt.AlignHCenter
                        size: Theme.captionSize
                        reader.enabled: false

                        SpaceObjectInformation {
                            m_StateText: badge.label
                            m_StateSprite: badge.sprite
                        }
                    }

                    RowLayout {
                        id: figures
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.margin

                        AccessibleLabel {
                        }
                        CaptionedValue {
                            id: progress
                            key: "@MG_Mission"
                        }
                        CaptionedValue {
                            id: buildings
                            key: "@G_Buildings"
                        }
                        CaptionedValue {
                            id: colonists
                            key: "@PR_Product_Population"
                        }
                    }

                    RowLayout {
                        visible: !outOfReach.visible
                        spacing: Theme.gap

                        CardButton {
                            id: travel
                            main: !selector.shipIsHere
                            objectName: "Travel"
                            Layout.fillWidth: true
                            key: "@S_Travel"
                            // Where the ship already is, it can still be pressed and says so, but it reads as done.
                            opacity: selector.shipIsHere ? Theme.disabledOpacity : 1
                            onClicked: selector.TravelToSpaceObject()
                        }
                        CardButton {
                            id: info
                            main: selector.shipIsHere
                            objectName: "Info"
                            Layout.fillWidth: true
                            onClicked: selector.ActionButtonClicked()
                        }
                    }

                    RowLayout {
                        id: debugButtons
                        spacing: Theme.gap

                        SecondaryButton {
                            Layout.fillWidth: true
                            key: "@S_DebugComplete"
                            onClicked: selector.DebugColonize()
                        }
                        SecondaryButton {
                            Layout.fillWidth: true
                            key: "@S_DebugDiscover"
                            onClicked: selector.DebugDiscover()
                        }
                    }
                }
            }
        }
    }
}
