import QtQuick
import QtQuick.Layouts
import Starstead

// The choice of a planet boost.
Item {
    id: root

    required property BoostBar bar

    component Offer: Toggle {
        id: offer

        property string icon
        property string key

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        group: "Planet Boosts"
        implicitHeight: Theme.hugeIcon + Theme.margin

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.tight
            width: parent.width - Theme.gap

            Sprite {
                Layout.alignment: Qt.AlignHCenter
                name: offer.icon
                size: Theme.largeIcon
            }
            Label {
                Layout.fillWidth: true
                align: Text.AlignHCenter
                key: offer.key
            }
        }
    }

    anchors.fill: parent
    visible: false

    BoostSelectionPanel {
        id: panel
        m_BoostBar: root.bar
        m_BackgroundTween: darken
        m_BoostButtons: [gold, harvesting, exploration, construction]
        m_BoostDescription: description
        m_BoostDuration: duration.label
        m_WatchAdButton: watch
    }
    AccessibleUIGroupRoot {
        m_PopUp: true
    }
    Ormlyn_BackCloseEventListener {
        onBack: panel.OnCancelButton()
    }
    Blocker {
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.ground

        TweenAlpha {
            id: darken
            duration: Theme.slideSeconds
            to: 0.8
        }
    }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        height: content.implicitHeight + 2 * Theme.margin
        width: Display.portrait ? parent.width - Theme.margin : 0.6 * parent.width
        y: Display.portrait ? parent.height - height - Theme.gap : (parent.height - height) / 2

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.radius

            Title {
                key: "@B_Menu_PlanetBoost"
            }
            GridLayout {
                columnSpacing: Theme.gap
                columns: Display.portrait ? 2 : 4
                rowSpacing: Theme.gap

                Offer {
                    id: gold
                    icon: "more_startcash"
                    key: "@G_Boost_Planet_1_Name"
                    onClicked: panel.SelectBoost(0)
                }
                Offer {
                    id: harvesting
                    icon: "effect_mountains"
                    key: "@G_Boost_Planet_2_Name"
                    onClicked: panel.SelectBoost(1)
                }
                Offer {
                    id: exploration
                    icon: "boost_exploration"
                    key: "@G_Boost_Planet_3_Name"
                    onClicked: panel.SelectBoost(2)
                }
                Offer {
                    id: construction
                    icon: "boost_construction"
                    key: "@G_Boost_Planet_4_Name"
                    onClicked: panel.SelectBoost(3)
                }
            }
            Paragraph {
                id: description
                Layout.minimumHeight: Theme.largeIcon
                align: Text.AlignHCenter
            }
            Figure {
                id: duration
                Layout.alignment: Qt.AlignHCenter
                icon: "icon_time"
                ink: Theme.muted
                size: Theme.captionSize
            }
            RowLayout {
                spacing: Theme.gap

                SecondaryButton {
                    Layout.fillWidth: true
                    key: "@B_Menu_NotNow"
                    onClicked: panel.OnCancelButton()
                }
                PrimaryButton {
                    id: watch
                    Layout.fillWidth: true
                    icon: "icon_advert"
                    key: "@B_Menu_WatchAd"
                    onClicked: panel.OnWatchAdButton()
                }
            }
        }
    }
}
