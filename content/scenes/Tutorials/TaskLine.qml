import QtQuick
import QtQuick.Layouts
import Starstead

// The task line lies under the top bar, between the buttons at the sides. Touches go through it. It steps aside
// while a window, a dialog or a showpiece stands over the screen.
Item {
    /// Where the line ends at the bottom while it is shown, so that texts under it can keep clear.
    readonly property real clearance: line.visible ? line.y + line.height : 0

    anchors.fill: parent

    TutorialTicker {
        m_Shelter: shelter
        m_MainContainer: line
        m_Checkbox: tick
        m_TaskTextLabel: task
        m_ReasonLabel: reason
        m_CheckboxTween: tickTween
        m_LabelTween: labelTween
        m_MainContainerFadeInTween: fadeIn
        m_MainContainerFadeOutTween: fadeOut
    }
    Item {
        id: shelter
        anchors.fill: parent

        Rectangle {
            id: line
            objectName: "Task Line"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: sideShift
            // How far below and to the right of its home the line has moved to leave something in view; set by
            // the ticker.
            property real shift: 0
            property real sideShift: 0

            y: Theme.hugeIcon + (Display.portrait ? Theme.wide : -Theme.tight) + shift
            width: Math.min(parent.width - 2 * (Theme.touch + Theme.margin), 8 * Theme.touch)
            height: row.implicitHeight + 2 * Theme.gap
            border.color: tick.visible ? Theme.good : Theme.focus
            color: Theme.panel
            radius: Theme.radius
            visible: false

            AccessibleUIGroupRoot {
                m_Priority: 1000
            }
            TweenAlpha {
                id: fadeIn
                name: "FadeIn"
                duration: Theme.slideSeconds
            }
            TweenAlpha {
                id: fadeOut
                name: "FadeOut"
                from: 1
                to: 0
                duration: 4 * Theme.slideSeconds
            }

            RowLayout {
                id: row
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap

                Rectangle {
                    implicitWidth: Theme.icon
                    implicitHeight: Theme.icon
                    border.color: Theme.muted
                    border.width: 2
                    color: Theme.ground
                    radius: Theme.tight

                    Sprite {
                        id: tick
                        name: "checkmark"
                        visible: false

                        TweenScale {
                            id: tickTween
                            from: 2.5
                            to: 1.2
                            duration: Theme.slideSeconds
                        }
                        Sparkles {
                            anchors.fill: parent
                            color: Theme.good
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.tight

                    Paragraph {
                        id: task
                        objectName: "Tutorial Task"

                        TweenScale {
                            id: labelTween
                            from: 1.08
                            to: 1
                            duration: 2 * Theme.slideSeconds
                        }
                    }
                    Paragraph {
                        id: reason
                        objectName: "Tutorial Task Reason"
                        ink: Theme.warning
                        size: Theme.captionSize
                        visible: false
                    }
                }
            }
        }
    }
}
