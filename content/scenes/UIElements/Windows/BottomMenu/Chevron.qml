import QtQuick
import Starstead

// Marks a button that leads to another page.
Sprite {
    name: "icon_right"
    size: Theme.smallIcon
}
