import QtQuick

// A blurred picture of an item. It is halved three times and doubled twice, and the smoothing of each step does
// the blurring, so it costs next to nothing.
Item {
    id: copy

    required property Item source
    property bool live: false

    component Step: ShaderEffectSource {
        property int shrink

        anchors.fill: parent
        textureSize.height: Math.ceil(height / shrink)
        textureSize.width: Math.ceil(width / shrink)
        visible: false
    }

    Step {
        id: still
        live: copy.live
        shrink: 2
        sourceItem: copy.source
    }
    Step {
        id: quarter
        shrink: 4
        sourceItem: still
    }
    Step {
        id: eighth
        shrink: 8
        sourceItem: quarter
    }
    Step {
        id: smallest
        shrink: 14
        sourceItem: eighth
    }
    Step {
        id: grown
        shrink: 9
        sourceItem: smallest
    }
    Step {
        // Pushes the rim, which each step thins a little, off the screen.
        scale: 1.07
        shrink: 5
        sourceItem: grown
        visible: true
    }
}
