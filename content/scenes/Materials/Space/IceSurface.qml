import QtQuick

Surface {
    deeps: "#2f6fb8"
    shallows: "#7fd2f0"
    coast: "#c4ecfa"
    lowland: "#f1f8ff"
    highland: "#b4cbe8"
    air: "#bfe9ff"
    seaLevel: 0.45
    caps: 0.25
    cloudiness: 0.45
}
