import QtQuick

Surface {
    deeps: "#8c4a32"
    shallows: "#b9683a"
    coast: "#dc9648"
    lowland: "#efbb68"
    highland: "#fadfa2"
    clouds: "#fff1dc"
    air: "#ffc48a"
    seaLevel: 0.42
    cloudiness: 0.3
}
