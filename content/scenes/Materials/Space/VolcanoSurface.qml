import QtQuick

Surface {
    deeps: "#ffd24a"
    shallows: "#ff4d17"
    coast: "#6e2620"
    lowland: "#3d343c"
    highland: "#62565e"
    clouds: "#7d6d70"
    air: "#ff7a45"
    seaLevel: 0.4
    cloudiness: 0.35
    molten: 1
}
