import QtQuick
import QtQuick.Layouts
import Starstead

SheetFrame {
    titleKey: "@G_ConsentHeader"
    sheet: ConsentForm {
        id: form
    }
    onBack: form.KeepAnswer()

    Paragraph {
        key: "@G_ConsentDesc"
    }
    SecondaryButton {
        Layout.fillWidth: true
        key: "@G_ConsentAllow"
        onClicked: form.Finish(true)
    }
    SecondaryButton {
        Layout.fillWidth: true
        key: "@G_ConsentDeny"
        onClicked: form.Finish(false)
    }
}
