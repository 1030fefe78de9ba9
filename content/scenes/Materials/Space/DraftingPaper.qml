import QtQuick
import Starstead

// The backdrop of a blueprint.
MeshMaterial {

    fragmentShader: shader("space/DraftingPaper.frag")
}
