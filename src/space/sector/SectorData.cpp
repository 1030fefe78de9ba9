/*
 * Turns a sector record into JSON text and back, and answers simple questions about its objects.
 * Loading is all or nothing: the text has to parse and then be read without a single fault, or the
 * caller gets none.
 */
#include "space/sector/SectorData.h"

#include <algorithm>

std::optional<SectorData> SectorData::LoadFromString(const QString& text, QStringList* faults) {
    QString error;
    const std::optional<Json> json = ParseJson(text, &error);
    if (!json) {
        if (faults) {
            *faults = QStringList{text.isEmpty() ? "the text is empty" : error};
        }
        return std::nullopt;
    }
    SectorData data;
    JsonReader reader;
    reader.Read(*json, data);
    // A fault in one member rejects the whole record, so no half-filled sector reaches the caller.
    if (!reader.Faults().isEmpty()) {
        if (faults) {
            *faults = reader.Faults();
        }
        return std::nullopt;
    }
    return data;
}

QString SectorData::SaveToString() const {
    return JsonText(ToJson(*this));
}

int SectorData::GetObjectOfTypeCount(ESpaceObjectTypes type) const {
    return static_cast<int>(std::ranges::count(m_SpaceObjectListMaster, type, &SObjData::sObjType));
}

bool SectorData::HasStartingWormhole() const {
    return std::ranges::any_of(m_SpaceObjectListMaster, [](const SObjData& object) {
        return object.sObjType == ESpaceObjectTypes::Wormhole && object.startingWormhole;
    });
}
