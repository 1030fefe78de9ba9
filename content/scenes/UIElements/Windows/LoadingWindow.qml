import QtQuick
import QtQuick.Layouts
import Starstead

// The loading overlay: a picture over the whole screen, with a tip and the progress.
Item {
    id: root

    anchors.fill: parent
    visible: false

    LoadingWindow {
        id: loading
        m_Blocker: blocker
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

        // While it covers the screen, the stages beneath it leave out their pictures.
        Curtain {
        }
        TweenAlpha {
            id: fadeOut
            name: "FadeOut"
            duration: 2 * Theme.slideSeconds
            from: 1
            to: 0
            onFinished: loading.ClosingTweenDone()
        }
        // The ground covers the screen at once and the art comes up over it, so that what was on the screen
        // before never shows through the art.
        Item {
            anchors.fill: parent
            layer.enabled: opacity < 1
            layer.textureSize.height: height * Display.scale
            layer.textureSize.width: width * Display.scale

            TweenAlpha {
                id: fadeIn
                name: "FadeIn"
                easing.type: Easing.OutQuad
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
    }
}
