import QtQuick
import Starstead

// A sheet of one colour that the whole screen fades into and out of.
Rectangle {
    id: fade

    readonly property alias fadeIn: fadeIn
    readonly property alias fadeOut: fadeOut

    signal cleared

    anchors.fill: parent
    visible: false

    TweenAlpha {
        id: fadeIn
        name: "FadeIn"
        duration: 0.5
    }
    TweenAlpha {
        id: fadeOut
        name: "FadeOut"
        duration: 0.6
        from: 1
        to: 0
        onFinished: fade.cleared()
    }
}
