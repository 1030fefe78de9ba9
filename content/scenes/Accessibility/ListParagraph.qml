import Starstead

Card {
    property alias key: paragraph.key

    Paragraph {
        id: paragraph
    }
}
