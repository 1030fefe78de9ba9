import QtQuick
import QtQuick.Layouts
import Starstead

// Covers everything while the backend is asked. It blocks by itself, as windows lie above the input gate.
Blocker {
    objectName: "Waiting Panel"
    visible: false

    TweenAlpha {
        autoPlay: true
        duration: 2 * Theme.slideSeconds
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.margin

        Spinner {
            Layout.alignment: Qt.AlignHCenter
        }
        Heading {
            key: "@G_PleaseWait"
        }
    }
}
