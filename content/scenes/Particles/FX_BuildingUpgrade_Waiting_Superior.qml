import QtQuick
import Starstead

// While the upgrade kit is being fetched.
Aura {
    color: "#5aa9ff"
}
