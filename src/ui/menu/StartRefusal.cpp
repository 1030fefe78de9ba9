/*
 * Fills the reason label with the localized text for the key-value store's refusal, puts the data
 * folder's path in place of XX, and quits on request.
 */
#include "ui/menu/StartRefusal.h"

#include <QDir>

#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"

namespace {

QString ReasonKey(KeyValueStore::Refusal refusal) {
    switch (refusal) {
        case KeyValueStore::Refusal::FolderInUse: return "@G_StartRefusedFolderInUse";
        case KeyValueStore::Refusal::FolderUnmade: return "@G_StartRefusedFolderUnmade";
        case KeyValueStore::Refusal::FileStuck: return "@G_StartRefusedFileStuck";
    }
    // Reached for a value outside the three enumerators. It gives the same reason that OnCreate
    // assumes when no refusal is recorded.
    return "@G_StartRefusedFileStuck";
}

}  // namespace

void StartRefusal::OnCreate() {
    const QString reason =
        Localization::Get(ReasonKey(KeyValueStore::Refused().value_or(KeyValueStore::Refusal::FileStuck)));
    m_ReasonLabel->SetText(QString(reason).replace("XX", QDir::toNativeSeparators(Device::DataFolder())));
}

void StartRefusal::Quit() {
    Device::Quit();
}
