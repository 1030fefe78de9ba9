import QtQuick
import Starstead

// A point that stays over a region. It starts switched off and outlives its target, as pooled things must.
Item {
    readonly property alias follower: follower

    visible: false

    UIFollowTarget {
        id: follower
        destroyWithTarget: false
    }
}
