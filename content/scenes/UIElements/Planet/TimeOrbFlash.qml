import QtQuick
import QtQuick.Layouts
import Starstead

Item {
    anchors.fill: parent
    visible: false

    TimeOrbOverlay {
        m_OrbGridFlashTween: flash
        m_ActivationLabel: message
        m_ActivationLabelTween: popIn
        m_ActivationLabelAlphaTween: fadeOut
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.energy, 0.55)

        TweenAlpha {
            id: flash
            duration: 2
            // Up to full strength and back to nothing.
            easing.type: Easing.SineCurve
        }
    }
    Item {
        id: message
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.hugeIcon
        height: lines.implicitHeight + 2 * Theme.wide
        width: lines.implicitWidth + 2 * Theme.wide

        TweenScale {
            id: popIn
            duration: 2 * Theme.slideSeconds
            easing.type: Easing.OutBack
        }
        TweenAlpha {
            id: fadeOut
            from: 1
            to: 0
        }
        Plate {
            border.color: Theme.energy
            radius: Theme.sheetRadius
        }
        ColumnLayout {
            id: lines
            anchors.centerIn: parent
            spacing: Theme.radius

            Sprite {
                Layout.alignment: Qt.AlignHCenter
                name: "time_orb"
                size: Theme.hugeIcon

                Sparkles {
                    anchors.fill: parent
                    color: Theme.energy
                }
            }
            Heading {
                key: "@B_Menu_TimeOrbActive"
            }
        }
    }
}
