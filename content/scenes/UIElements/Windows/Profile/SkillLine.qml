import QtQuick
import Starstead

TreeLine {
    inset: from.height / 2
    lit: (from as SkillNode).learnt
}
