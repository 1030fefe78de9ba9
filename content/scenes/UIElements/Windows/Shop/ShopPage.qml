import QtQuick
import QtQuick.Layouts
import Starstead

// A page of offers, which fades in: one column in portrait, two in landscape.
ScrollView {
    default property alias offers: grid.data

    anchors.fill: parent
    visible: false

    rows: GridLayout {
        id: grid
        columnSpacing: Theme.gap
        columns: Display.portrait ? 1 : 2
        rowSpacing: Theme.gap

        TweenAlpha {
            autoPlay: true
            duration: Theme.slideSeconds
        }
    }
}
