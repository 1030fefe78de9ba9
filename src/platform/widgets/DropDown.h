#pragma once

#include "platform/widgets/Button.h"

/// One choice out of a list that opens on a click.
class DropDown : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropDownWidget)

public:
    NOTIFYING_FIELD(QStringList, items, Items, QStringList())
    /// -1 for none. SetIndex is silent; Select notifies.
    NOTIFYING_FIELD(int, index, Index, -1)
    NOTIFYING_FIELD(bool, open, Open, false)

    explicit DropDown(QQuickItem* parent = nullptr) : Button(parent) {
        connect(this, &QQuickItem::visibleChanged, this, [this] { SetOpen(false); });
    }

    QString Value() const { return Items().value(Index()); }

    Q_INVOKABLE void Select(int index) {
        if (index != Index()) {
            SetIndex(index);
            Q_EMIT selected(index);
        }
    }

Q_SIGNALS:
    void selected(int index);

private:
    void Activate() override { SetOpen(!Open()); }
};
