import QtQuick
import Starstead

MenuPage {
    readonly property alias sprite: about.sprite
    readonly property alias description: description
    readonly property alias effect: effect

    PictureAndText {
        id: about

        Note {
            id: description
        }
    }
    Card {
        Paragraph {
            id: effect
            align: Text.AlignHCenter
            bold: true
            ink: Theme.good
        }
    }
}
