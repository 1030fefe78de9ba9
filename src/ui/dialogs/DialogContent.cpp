/*
 * Turns a dialog kind and the caller's arguments into the header, sprite, texts and buttons of one
 * opening. DialogContent::For first looks the kind up in QUESTIONS, whose entries need only fixed
 * keys, and otherwise goes through a switch to a builder that may read the selected tile, the
 * current planet, the world or the cloud backup. The builders read that state at the time of the
 * call and keep nothing between calls. Where it is absent they leave parts empty.
 */
#include "ui/dialogs/DialogContent.h"

#include "foundation/Database.h"
#include "online/OnlineServices.h"
#include "planet_ui/PlanetUnlocks.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "progression/skills/ModifierEffectData.h"
#include "space/windows/WindowSpaceObject.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"

namespace {

using Kind = ConfirmationWindow::ConfirmationId;
using Buttons = DialogContent::Buttons;

struct Question {
    const char* m_HeaderKey;
    const char* m_TextKey;
    bool m_IsDestructive;
};

const std::map<Kind, Question> QUESTIONS = {
    {Kind::Quit, {"@G_QuitGame", "@G_ReallyQuit", false}},
    {Kind::AbandonPlanet, {"@G_AbandonPlanet", "@G_AbandonPlanetDesc", true}},
};

struct Deposit {
    const char* m_DescriptionKey;
    const char* m_RequirementKey;
    // Points to the field of PlanetGenerationParams with this resource's prevalence, so that
    // PlanetResource needs no switch over the resources.
    EResourcePrevalence PlanetGenerationParams::*m_Prevalence;
};

const std::map<EResourceType, Deposit> DEPOSITS = {
    {EResourceType::Ore, {"@G_RegionHasOre", "@G_RegionHasOreRequirement", &PlanetGenerationParams::m_Ore}},
    {EResourceType::Crystals,
     {"@G_RegionHasCrystal", "@G_RegionHasCrystalRequirement", &PlanetGenerationParams::m_Crystals}},
    {EResourceType::Gas, {"@G_RegionHasGas", "@G_RegionHasGasRequirement", &PlanetGenerationParams::m_Gas}},
};

struct Climate {
    const char* m_Sprite;
    const char* m_EffectKey;
};

const std::map<EPlanetClimate, Climate> CLIMATES = {
    {EPlanetClimate::Tropical, {"icon_JunglePlanet", "@G_BiomeEffectJungle"}},
    {EPlanetClimate::Desert, {"icon_DesertPlanet", "@G_BiomeEffectDesert"}},
    {EPlanetClimate::Ice, {"icon_IcePlanet", "@G_BiomeEffectIce"}},
};

// Returning by value gives callers a string of their own, which QString::replace changes in place.
QString Text(const QString& key) {
    return Localization::Get(key);
}

QString Highlighted(const QString& text) {
    return "[AAEEFF]" + text + "[-]";
}

DialogContent RegionResource() {
    const LandscapeTile* region = GameWorld::GetSelectedTile();
    const EResourceType product = region ? region->GetResourceType() : EResourceType::None;
    // Without a selected tile the product is None, which has no entry in DEPOSITS: the content
    // then carries this sprite alone, without header or texts.
    DialogContent content{.m_Sprite = SpriteManager::GetSpriteName(product)};
    if (const auto deposit = DEPOSITS.find(product); deposit != DEPOSITS.end()) {
        const QString building = Database::GetBuildingName(Database::GetBuildingTypeForProduct(product));
        content.m_Header = Database::GetProductName(product);
        content.m_Text = Text(deposit->second.m_DescriptionKey).replace("PP", Highlighted(*content.m_Header));
        content.m_Detail = Text(deposit->second.m_RequirementKey).replace("BB", Highlighted(building));
    }
    return content;
}

DialogContent ForeignBackup() {
    DialogContent content{
        Text("@G_LoadFromCloudHeader"), "icon_cloud", Text("@G_LoadFromCloudDesc"), {}, Buttons::Pair, true};
    // What the file holds, not what is stored beside it: that is what a restore brings.
    if (const auto backup = OnlineServices::GetForeignCloudBackupContent()) {
        // The sector is shown one above its index, so index 0 reads as 1, and widening first makes
        // the addition a 64-bit one. Without backup content the detail stays empty and the dialog
        // still asks its question.
        content.m_Detail = Text("@G_CloudSaveDate") + " " + backup->m_SaveDate + "\n" +
                           Text("@G_PlayerLevel") + ": " + NumberFormat::Format(backup->m_PlayerLevel, "0") +
                           "\n" + Text("@S_Sector") + ": " +
                           NumberFormat::Format(qint64{backup->m_SectorIndex} + 1, "0");
    }
    return content;
}

/// The word follows the prevalence, as the pips of the planet's window do.
DialogContent PlanetResource(EResourceType product) {
    const auto deposit = DEPOSITS.find(product);
    if (deposit == DEPOSITS.end()) {
        return {};
    }
    // The member pointer picks the field: for Gas this reads m_CurrentPlanetParams.m_Gas. The
    // planet is the one held by WindowSpaceObject, not one that the caller names.
    const EResourcePrevalence prevalence =
        WindowSpaceObject::m_CurrentPlanetParams.*deposit->second.m_Prevalence;
    // Every prevalence but High and Medium reads as rare. The key serves twice: @S_ResourceRich
    // gives the detail, and @S_ResourceRichDesc the text in which PP becomes the product's name.
    const QString key = prevalence == EResourcePrevalence::High     ? "@S_ResourceRich"
                        : prevalence == EResourcePrevalence::Medium ? "@S_ResourceCommon"
                                                                    : "@S_ResourceRare";
    const QString name = Database::GetProductName(product);
    // The values are positional and must follow the field order of DialogContent: header, sprite,
    // text, detail.
    return {name, SpriteManager::GetSpriteName(product), Text(key + "Desc").replace("PP", name), Text(key)};
}

DialogContent PlanetClimate(const QString& header) {
    // The jungle sprite stands until a climate from CLIMATES replaces it below.
    DialogContent content{.m_Header = header, .m_Sprite = "icon_JunglePlanet", .m_Buttons = Buttons::Single};
    const GameWorld* world = GameWorld::Instance;
    const auto effects = world ? world->GetCurrentClimateModiferEffects() : std::nullopt;
    const auto climate = CLIMATES.find(GameWorld::GetCurrentClimate());
    // The world, its bonus effect and an entry for the climate are all needed for the text. If one
    // is missing, the dialog still opens with the caller's header and the note on the way to
    // space.
    if (effects && effects->BonusEffect && climate != CLIMATES.end()) {
        // `world` cannot be null here, since `effects` has a value only when there is a world. A
        // flat bonus of 1 or more turns the number from white to green.
        const QString color = world->GetAtmosphericProcessorFlatBonus() < 1 ? "[FFFFFF]" : "[00FF00]";
        const QString value = NumberFormat::Format(effects->BonusEffect->GetTotalEffectValue(), "+0;-#");
        content.m_Sprite = climate->second.m_Sprite;
        content.m_Text = Text(climate->second.m_EffectKey).replace("XX", color + value + "%[-]");
    }
    // A player looking for the way off the planet looks here too.
    content.m_Detail = PlanetUnlocks::WayToSpaceNote();
    return content;
}

}  // namespace

DialogContent DialogContent::For(Kind kind, const QString& header, const QString& text, int value) {
    // This lookup comes before the switch, so a kind listed in QUESTIONS never reaches a case
    // below, and the caller's header, text and value are ignored for it.
    if (const auto question = QUESTIONS.find(kind); question != QUESTIONS.end()) {
        return {.m_Header = Text(question->second.m_HeaderKey),
                .m_Text = Text(question->second.m_TextKey),
                .m_Buttons = Buttons::Pair,
                .m_IsDestructive = question->second.m_IsDestructive};
    }
    switch (kind) {
        case Kind::None: return {.m_Header = header, .m_Text = text};
        case Kind::RegionPropInfo: return RegionResource();
        case Kind::CloudSaveConfirm: return {Text("@G_CloudSave"), "icon_cloud", Text("@G_CloudSaveConfirm")};
        case Kind::CloudLoadConfirm: return ForeignBackup();
        case Kind::BoostCancellation:
            return {Text("@G_CancelBoost"), "icon_boost", text, {}, Buttons::Pair, true};
        // The cast is unchecked, but PlanetResource returns empty content for a number that is no
        // key of DEPOSITS.
        case Kind::PlanetResourcesInfo: return PlanetResource(static_cast<EResourceType>(value));
        case Kind::PlanetInformation: return PlanetClimate(header);
        case Kind::Notice: return {header, "icon_warning", text};
        // A kind without a case gets empty content and the default buttons.
        default: return {};
    }
}
