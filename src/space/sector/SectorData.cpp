#include "space/sector/SectorData.h"

#include <algorithm>

std::optional<SectorData> SectorData::LoadFromString(const QString& text) {
    const std::optional<Json> json = ParseJson(text);
    SectorData data;
    if (!json || !FromJson(*json, data)) {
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
