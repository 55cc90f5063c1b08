// The kingdom bot's schedule, its draw of a move and what every move shares.
#include "game/sceneextenders/sceneextenders_kingdom_ai.h"

#include <cmath>

#include "base/console.h"
#include "game/ai/ai_load_time_settings.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entityselect/entityselect_select_type.h"
#include "game/gui/gui_select_entity.h"
#include "game/kingdoms/kingdoms_show_point.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_service.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 0;
// The multiplayer layer's service the bot needs in a multiplayer game.
constexpr Multiplayer::ServiceType kBotService = 4;
// The selection kind handed over when no kind is expected.
constexpr int kAnyKind = 256;

// The console line of each draw.
constexpr const char* kMoveLines[KingdomAI::kMoveKinds] = {
    "Kingdom Bot: Try to place buildings...",
    "Kingdom Bot: Try to place buildings...",
    "Kingdom Bot: Try to research inventions...",
    "Kingdom Bot: Try to recruit or resurrect units...",
    "Kingdom Bot: Try to recruit or resurrect units...",
    "Kingdom Bot: Try to recruit or resurrect units...",
    "Kingdom Bot: Try to upgrade buildings...",
    "Kingdom Bot: Try to place flags...",
    "Kingdom Bot: Try to cast cpells...",
    "Kingdom Bot: Try to make party...",
};

}  // namespace

KingdomAI::KingdomAI() = default;

KingdomAI::~KingdomAI() = default;

void KingdomAI::Quant()
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->GameMode() || !AI::LoadTimeSettings::kingdomAI)
        return;
    if (Multiplayer::Initialized() && !Multiplayer::Service::FindService(kBotService))
        return;
    Take();
    const uint32_t now = eQuantImpl::current;
    if (nextMove_ == 0) {
        const float ms = std::trunc(AI::LoadTimeSettings::kingdomAIDelay * 1000.0f);
        nextMove_ = now + (ms > 0.0f && ms < 4.0e9f ? uint32_t(ms) : 0u);
        // 0 means none scheduled: a move due at 0 comes a millisecond later.
        if (nextMove_ == 0)
            nextMove_ = 1;
    }
    if (int32_t(now - nextMove_) < 0)
        return;
    nextMove_ = 0;
    Move(Random(kMoveKinds));
}

void KingdomAI::Take()
{
    // Taken once; while there is no current kingdom yet, asked again.
    if (taken_)
        return;
    if (const Kingdom* current = GetCurrentKingdom()) {
        descriptor_ = current->Descriptor();
        taken_ = true;
    }
}

bool KingdomAI::Move(uint32_t r)
{
    Take();
    if (r >= kMoveKinds || !PlayedKingdom())
        return false;
    xConsole::eWriter(kInfo) << kMoveLines[r] << xConsole::endl;
    switch (r) {
    case 0:
    case 1:
        return ForEachOwnBuilding(&KingdomAI::PlaceBuilding);
    case 2:
        return ForEachOwnBuilding(&KingdomAI::Research);
    case 3:
    case 4:
    case 5:
        return ResurrectHero() || ForEachOwnBuilding(&KingdomAI::Recruit);
    case 6:
        return ForEachOwnBuilding(&KingdomAI::Upgrade);
    case 7:
        return PlaceFlag();
    case 8:
        return CastSpell();
    default:
        return tavern_ != kNoTavern ? AddToParty() : ForEachOwnBuilding(&KingdomAI::GatherParty);
    }
}

Kingdom* KingdomAI::PlayedKingdom() const
{
    const Kingdoms* kingdoms = taken_ ? Kingdoms::SE_Find() : nullptr;
    return kingdoms ? kingdoms->FindKingdom(descriptor_) : nullptr;
}

bool KingdomAI::ForEachOwnBuilding(BuildingMove move)
{
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!observer)
        return false;
    // A move may change the list (a building ordered, one gone).
    const std::vector<xEntity::eEntity*> buildings = observer->Buildings();
    for (xEntity::eEntity* building : buildings) {
        if (!building || !Diplomacy::HasRelationWithEntity(descriptor_, building, Diplomacy::same))
            continue;
        if ((this->*move)(building))
            return true;
    }
    return false;
}

bool KingdomAI::Select(xEntity::eEntity* entity, uint32_t expected)
{
    const uint32_t kind = GetEntitySelectType(entity).kind;
    const bool good = expected != 0 ? kind == expected : kind >= 1 && kind <= 127;
    if (!good) {
        xDebug::Warning(0, kSelectWhere, kBadSelect);
        return false;
    }
    Ui::SelectEntity(entity, expected != 0 ? int(expected) : kAnyKind, 0, false);
    return true;
}

void KingdomAI::Show(const Vec3& point) const
{
    if (AI::LoadTimeSettings::kingdomAICameraMove)
        ShowPoint(point);
}

Vec3 KingdomAI::RandomMapPoint() const
{
    const Vec4& rect = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_PATHER);
    constexpr float kRange = 16777216.0f;
    const float u = float(Random(0)) / kRange - 0.5f;
    const float v = float(Random(0)) / kRange - 0.5f;
    // Offsets from the rectangle's centre, so that a map placed away from
    // the origin is covered too.
    const float x = u * std::trunc(rect.z - rect.x) + (rect.x + rect.z) * 0.5f;
    const float y = v * std::trunc(rect.w - rect.y) + (rect.y + rect.w) * 0.5f;
    return Vec3(x, y, xScene::LandAltitude(Vec2(x, y)));
}

uint32_t KingdomAI::Random(uint32_t below)
{
    // The free generator: the bot's choices must not move the game's
    // synced sequence, which every machine of a game shares.
    const uint32_t value = xRnd::std.Next();
    return below != 0 ? value % below : value;
}

float KingdomAI::FlagCost(float cost, float gold)
{
    if (cost < 100.0f)
        return 100.0f;
    if (2.0f * cost <= gold && gold <= 5.0f * cost)
        return cost;
    return gold > 4000.0f ? 2000.0f : gold / 2.0f;
}

float KingdomAI::RewardFlag(Kingdom& kingdom, int32_t kind)
{
    const float cost = kingdom.flagPrices[size_t(kind)];
    const float rewarded = FlagCost(cost, kingdom.Get(0));
    if (rewarded != cost)
        kingdom.ChangeFlagDefCost(kind, rewarded);
    return rewarded;
}

}  // namespace Game
