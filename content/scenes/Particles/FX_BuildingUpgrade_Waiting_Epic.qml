import QtQuick
import Starstead

// While the upgrade kit is being fetched.
Aura {
    color: "#ff9f43"
}
