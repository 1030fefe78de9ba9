import QtQuick
import Starstead

// What lies behind the main menu.
Sprite {
    anchors.fill: parent
    fillMode: Image.PreserveAspectCrop
    name: Display.portrait ? "loading_portrait_16_9" : "loading_landscape_16_9"
}
