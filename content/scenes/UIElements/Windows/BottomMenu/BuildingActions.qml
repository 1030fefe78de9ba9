import QtQuick
import QtQuick.Layouts
import "../../Planet"
import Starstead

// Workers, upgrade and boost: a row at the foot of the sheet in portrait, a column at its side in landscape.
GridLayout {
    id: root

    required property BottomMenu menu
    readonly property real thickness: Display.portrait ? Theme.touch + Theme.tight : 2 * Theme.touch + Theme.gap
    // What the sheet must leave free for it.
    readonly property real room: workers.visible || upgrade.visible || boost.visible ? thickness + Theme.radius : 0
    readonly property alias workers: workers
    readonly property alias upgrade: upgrade
    readonly property alias upgradeSprite: upgradeSprite
    readonly property alias boost: boost

    component Action: Tile {
        Layout.fillHeight: true
        Layout.maximumHeight: Theme.hugeIcon
        Layout.alignment: Qt.AlignTop

        TutorialHighlightObject2D {
        }
    }
    component ActionLabel: Label {
        Layout.fillWidth: true
        bold: true
        size: Theme.captionSize
    }

    columnSpacing: Theme.gap
    flow: Display.portrait ? GridLayout.LeftToRight : GridLayout.TopToBottom
    rowSpacing: Theme.gap

    Action {
        id: workers
        objectName: "Workers Button"
        onClicked: root.menu.ShowWorkerDistributionMenu()

        WorkerWidget {
            m_WorkerSettingsPercentage: staffing
            m_WorkerSettingValues: staff
        }
        Sprite {
            name: "icon_worker"
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            ActionLabel {
                id: staffing
            }
            ActionLabel {
                id: staff
                bold: false
            }
        }
    }
    Action {
        id: upgrade
        objectName: "Upgrade Button"
        onClicked: root.menu.ShowUpgradeInfoMenu()

        Sprite {
            id: upgradeSprite
        }
        ActionLabel {
            key: "@B_Menu_Upgrade"
        }
        Chevron {
            visible: upgrade.width > 3 * Theme.touch
        }
    }
    Action {
        id: boost
        objectName: "Boost Button"
        onClicked: root.menu.GoToBoostSelectionPage()

        backdrop: [
            Glow {
                id: glow
                tone: Theme.energy
            },
            Burst {
                id: burst
            }
        ]

        BoostContainer {
            m_ReadyLabel: ready
            m_TimerLabel: timer
            m_WaitingSprite: waiting
            m_TimerProgressBar: remaining
            m_Glow: glow
            m_TimerScaleIn: scaleIn
            m_BoostFX: burst
        }
        Sprite {
            name: "icon_boost"
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Theme.tight

            TweenScale {
                id: scaleIn
                duration: 2 * Theme.slideSeconds
                easing.type: Easing.OutBack
            }
            ActionLabel {
                id: ready
                key: "@G_BoostReady"
            }
            ActionLabel {
                id: waiting
                text: "…"
            }
            ActionLabel {
                id: timer
                objectName: "Boost Timer"
            }
            ProgressBar {
                id: remaining
                fill: Theme.energy
                implicitHeight: Theme.tight
                implicitWidth: Theme.touch
            }
        }
    }
}
