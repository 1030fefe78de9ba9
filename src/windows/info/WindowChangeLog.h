#pragma once

#include "ui/GameWindow.h"

/// Lists the entries of the change log that the screen manager fetched at start. No control opens it.
class WindowChangeLog : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    /// One {header, changes} for each build.
    NOTIFYING_FIELD(QVariantList, entries, Entries, QVariantList())

    void Open() override;
};
