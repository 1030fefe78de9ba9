#pragma once

#include <optional>

#include "ui/ConfirmationWindow.h"

/// What the confirmation dialog shows for one opening. The parts that are empty are left out.
struct DialogContent {
    enum class Buttons { PairIfCancellable, Pair, Single };

    /// Looks up what a kind of dialog is about. `header`, `text` and `value` are the caller's, and each kind
    /// uses the ones it needs.
    static DialogContent For(ConfirmationWindow::ConfirmationId kind, const QString& header,
                             const QString& text, int value);

    /// None leaves the header of the last opening.
    std::optional<QString> m_Header = {};
    QString m_Sprite = {};
    QString m_Text = {};
    /// Set apart below the text.
    QString m_Detail = {};
    Buttons m_Buttons = Buttons::PairIfCancellable;
    /// Its OK loses something, so that the dialog invites to cancel instead.
    bool m_IsDestructive = false;
};
