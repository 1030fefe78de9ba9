import QtQuick
import QtQuick.Layouts

// The ring and the links say nearly all; the page adds what the building is for.
MenuPage {
    readonly property alias description: description

    Note {
        id: description
        Layout.fillHeight: true
    }
}
