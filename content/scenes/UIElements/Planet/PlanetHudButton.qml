import QtQuick
import Starstead

// A round button of the HUD. The tutorials know it by its object name.
IconButton {
    fill: Theme.panel
    sprite.size: Theme.icon + Theme.tight

    TutorialHighlightObject2D {
    }
}
