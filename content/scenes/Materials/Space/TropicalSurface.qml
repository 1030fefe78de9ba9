import QtQuick

Surface {
    deeps: "#1556a8"
    shallows: "#2fd0d4"
    coast: "#f0e2a4"
    lowland: "#49b857"
    highland: "#217a48"
    air: "#8fe4ff"
    caps: 0.05
    cloudiness: 0.75
}
