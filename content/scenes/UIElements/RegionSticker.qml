import QtQuick
import QtQuick.Layouts
import "Planet"
import Starstead

FollowingItem {
    id: root

    RegionSticker {
        m_FollowTarget: root.follower
        m_Icon: value.sprite
        m_EffectValueLabel: value.label
        m_DescriptionLabel: description
        m_TweenScale: popIn
    }
    Item {
        anchors.centerIn: parent
        height: lines.implicitHeight + Theme.gap
        width: lines.width + Theme.gap

        TweenScale {
            id: popIn
            duration: 1.5 * Theme.slideSeconds
            easing.type: Easing.OutBack
        }
        Plate {
        }
        ColumnLayout {
            id: lines
            anchors.centerIn: parent
            spacing: 0
            width: 2 * Theme.touch

            AccessibleLabel {
            }
            Figure {
                id: value
                Layout.alignment: Qt.AlignHCenter
            }
            Paragraph {
                id: description
                align: Text.AlignHCenter
                ink: Theme.muted
                size: Theme.captionSize
            }
        }
    }
}
