/*
 * Gives each product its sprite and, where there is one, the key of its description, from a table
 * built on the first call and shared after that.
 */
#include "foundation/types/ProductKinds.h"

const KindTable<EResourceType, ProductKind>& ProductKinds() {
    using enum EResourceType;
    // `None` has a row here, unlike in the item table, and `MAX` is the member without one. Check
    // a description key for null before using it as text.
    static const KindTable<EResourceType, ProductKind> KINDS = {
        {MAX},
        {
            {None, {"space_map_sector_text", nullptr}},
            {Food, {"food", nullptr}},
            {Ore, {"ore", "@PR_OreDesc"}},
            {Crystals, {"crystals", "@PR_CrystalDesc"}},
            {Gas, {"gas_container", "@PR_GasDesc"}},
            {ConstructionMaterials, {"construction_materials", "@PR_CanBeSoldDesc"}},
            {ComputerParts, {"computer_parts", "@PR_CanBeSoldDesc"}},
            {QuantumBatteries, {"quantum_batteries", "@PR_CanBeSoldDesc"}},
            {Robots, {"robots", "@PR_DronesDesc"}},
            {FusionEngines, {"fusion_engine", "@PR_FusionEnginesDesc"}},
            {Cash, {"topbar_icon_cash", nullptr}},
            {Population, {"population", nullptr}},
        }};
    return KINDS;
}
