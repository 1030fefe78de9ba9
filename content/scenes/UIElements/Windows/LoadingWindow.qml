import QtQuick
import QtQuick.Layouts
import Starstead
import "../Overlays"

// The loading overlay in its two forms: the full-screen picture and the small panel.
Item {
    id: root

    anchors.fill: parent
    visible: false

    LoadingWindow {
        id: loading
        m_Blocker: blocker
        m_SmallContainer: panel
        m_LoadingText: info
        m_OpenTween: slideIn
        m_CloseTween: slideOut
        m_FullscreenContainer: fullscreen
        m_Image: picture
        m_TipOfTheDay: tip
        m_ProgressBar: bar
        m_LoadingPercentage: percentage
        m_FullscreenFadeIn: fadeIn
        m_FullscreenFadeOut: fadeOut
    }
    Blocker {
        id: blocker
        objectName: "Loading Blocker"
    }
    Rectangle {
        id: fullscreen
        objectName: "Loading Picture"
        anchors.fill: parent
        color: Theme.ground
        // Fades as one picture, not as a pile of see-through parts.
        layer.enabled: opacity < 1
        layer.textureSize.height: height * Display.scale
        layer.textureSize.width: width * Display.scale

        TweenAlpha {
            id: fadeIn
            name: "FadeIn"
            easing.type: Easing.OutQuad
        }
        TweenAlpha {
            id: fadeOut
            name: "FadeOut"
            duration: 2 * Theme.slideSeconds
            from: 1
            to: 0
            onFinished: loading.ClosingTweenDone()
        }
        Sprite {
            id: picture
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        // Keeps the tip readable however the picture is cropped.
        Rectangle {
            anchors.bottom: parent.bottom
            height: 2 * (parent.height - footer.y)
            width: parent.width

            gradient: Gradient {
                GradientStop {
                    color: Qt.alpha(Theme.ground, 0)
                    position: 0
                }
                GradientStop {
                    color: Theme.scrim
                    position: 0.55
                }
            }
        }
        ColumnLayout {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Display.portrait ? Theme.touch : Theme.wide
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            width: Math.min(root.width - 2 * Theme.wide, 13 * Theme.touch)

            Paragraph {
                id: tip
                objectName: "Loading Tip"
                Layout.bottomMargin: Theme.gap
                align: Text.AlignHCenter
            }
            ProgressBar {
                id: bar
            }
            RowLayout {
                spacing: 1

                Caption {
                    Layout.fillWidth: true
                    key: "@G_Loading"
                }
                Caption {
                    id: percentage
                    objectName: "Loading Percentage"
                }
                Caption {
                    text: "%"
                }
            }
        }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.margin, 9 * Theme.touch)

        TweenPosition {
            id: slideIn
            name: "Open"
            easing.type: Easing.OutQuart
        }
        TweenPosition {
            id: slideOut
            name: "Close"
            duration: 1.5 * Theme.slideSeconds
            easing.type: Easing.InQuad
            onFinished: loading.ClosingTweenDone()
        }
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.wide
            spacing: Theme.margin

            Spinner {
            }
            Paragraph {
                id: info
                size: Theme.headingSize
            }
        }
    }
}
