import QtQuick
import QtQuick.Layouts
import Starstead

// One column in portrait, two in landscape.
GridLayout {
    columnSpacing: Theme.gap
    columns: Display.portrait ? 1 : 2
    rowSpacing: Theme.tight
}
