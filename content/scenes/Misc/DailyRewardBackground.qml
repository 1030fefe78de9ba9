import QtQuick
import Starstead

NebulaBackdrop {
    secondTint: Theme.epic
    tint: Theme.energy
}
