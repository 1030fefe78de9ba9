/*
 * Takes a picture of the camera's stage, clears its background and writes it as a PNG. The grab is
 * asynchronous: CreateIcon only requests it and connects a handler, which saves the file once the
 * image is ready.
 */
#include "ui/developer/BuildingIconHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItemGrabResult>

#include "platform/render/SceneCamera.h"
#include "ui/InterfaceLog.h"

namespace {

// Goes up one level from the folder of the executable. The time stamp counts in seconds, so two
// icons of one size within the same second share a name.
QString DefaultFileName(int width, int height) {
    return QString("%1/generated_icons/screen_%2x%3_%4.png")
        .arg(QFileInfo(QCoreApplication::applicationDirPath()).path())
        .arg(width)
        .arg(height)
        .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss"));
}

}  // namespace

void BuildingIconHelper::CreateIcon(int width, int height, const QString& name) {
    const SceneCamera* camera = m_Camera ? m_Camera.get() : Object()->GetComponentInChildren<SceneCamera>();
    // The grab is null when Qt cannot start it, for example when the item is in no visible window.
    const auto grab = camera && camera->Stage() ? camera->Stage()->grabToImage({width, height}) : nullptr;
    if (!grab) {
        INTERFACE_LOG.Error("There is no visible camera to take an icon from");
        return;
    }
    const QString file = name.isEmpty() ? DefaultFileName(width, height) : name;
    // Holding the shared grab keeps the result alive until it is saved. The single-shot connection
    // then drops the handler and, with it, that reference.
    const auto save = [grab, file] {
        if (QFileInfo(file).dir().mkpath(".") && WithoutBackground(grab->image()).save(file, "PNG")) {
            INTERFACE_LOG.Info("Took screenshot to: " + file);
        } else {
            INTERFACE_LOG.Error("Cannot write " + file);
        }
    };
    connect(grab.data(), &QQuickItemGrabResult::ready, this, save,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

QImage BuildingIconHelper::WithoutBackground(const QImage& picture) {
    // This format has four bytes a pixel and alpha that is not premultiplied, which the span of
    // QRgb below relies on.
    QImage icon = picture.convertToFormat(QImage::Format_ARGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(icon.bits()), icon.sizeInBytes() / sizeof(QRgb))) {
        // Matches any mix of red and blue without green, so a dark (128, 0, 128) in the model is
        // cleared as well as the full magenta.
        if (qRed(pixel) > 0 && qBlue(pixel) > 0 && qGreen(pixel) == 0) {
            pixel = qRgba(0, 255, 0, 0);
        }
    }
    return icon;
}
