import QtQuick
import QtQuick.Layouts
import Starstead

// The tasks of the planet's mission.
Button {
    readonly property alias tutorialGlow: tutorialGlow

    component TaskLine: RowLayout {
        readonly property alias label: label
        readonly property alias checkmark: checkmark

        Layout.maximumHeight: label.visible ? Theme.smallIcon : 0
        spacing: Theme.tight

        Sprite {
            id: checkmark
            name: "checkmark"
            size: Theme.smallIcon
            visible: false
        }
        Label {
            id: label
            Layout.fillWidth: true
            size: Theme.captionSize
        }
    }

    objectName: "Mission Bar"
    implicitHeight: Theme.hugeIcon
    reader.m_Prefix: "@A_Hud_Mission"

    HudMissionBar {
        m_GoalLabels: [first.label, second.label]
        m_MissionCheckmarks: [first.checkmark, second.checkmark]
        m_BottomBarGoalProgress: progress
        m_MissionGoalGlow: doneGlow
    }
    TutorialHighlightObject2D {
    }
    Plate {
        radius: Theme.margin
    }
    Glow {
        id: doneGlow
        radius: Theme.margin
        tone: Theme.good
    }
    Glow {
        id: tutorialGlow
        radius: Theme.margin
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.radius
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Sprite {
            name: "missionobjective"
            size: Theme.largeIcon
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: Theme.tight

            TaskLine {
                id: first
            }
            TaskLine {
                id: second
            }
            ProgressBar {
                id: progress
                fill: value < 1 ? Theme.accent : Theme.good
                implicitHeight: Theme.track - 2
            }
        }
        Sprite {
            name: "icon_right"
            size: Theme.smallIcon
        }
    }
}
