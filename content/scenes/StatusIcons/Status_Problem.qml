import QtQuick
import Starstead

// Over a building that cannot work. Its sign tells why, at a glance.
StatusBadge {
    // The name of the building's trouble.
    property string trouble

    readonly property var signs: ({
            "MissingFood": "Food",
            "NoValidSuppliers": "Food",
            "NotConnectedOutgoing": "Link",
            "NoValidReceivers": "Link",
            "NoProductSelected": "Choice",
            "ProductionBlockedIngredientsMissing": "Goods",
            "NoCommercialTaskAssigned": "Contract",
            "NoWorkers": "Workers"
        })

    mesh: "Markers/Problem" + (signs[trouble] || "")
}
