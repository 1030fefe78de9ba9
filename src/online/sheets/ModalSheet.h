#pragma once

#include "platform/scene/Component.h"

/// A question that lies above the whole game, the waiting screen included, until it is answered with yes or
/// no. Its scene is a SheetFrame.
class ModalSheet : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds")

public:
    using CallbackWithBool = std::function<void(bool)>;

    /// Removes the sheet and hands on the answer. Only the first call counts.
    Q_INVOKABLE void Finish(bool answer);

protected:
    /// None when the template cannot be loaded; the callback is then never called.
    template <class Sheet>
    static Sheet* Open(const QString& path, CallbackWithBool callback) {
        return static_cast<Sheet*>(Instantiate(path, std::move(callback)));
    }

private:
    static ModalSheet* Instantiate(const QString& path, CallbackWithBool callback);

    CallbackWithBool m_Callback;
};
