#pragma once
// The game's fog of war: the scene's fog (it replaces the engine's at
// start-up) answers from the current player's explored map, keeps the
// entities' fog flags and fades them in and out through the fog manager;
// the kingdoms' explored maps travel beside a saved game. The free
// questions ask a kingdom's map directly.
//
//     if (!Game::FogOfWar::IsFogged(kingdom, enemy->Position())) ...
//     if (Game::FogOfWar::IsFogged(unit, north->Descriptor())) ...
//     xScene::VisibleByUser(unit);   // the scene's question, answered here
#include <cstdint>

#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/diplomacy/internal/diplomacy_fog_lookups.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "scene/scene/scene_fog.h"

namespace xHelper {
class eZone;
}

namespace Game {

class Kingdom;
class Kingdoms;

class GAME_API FogOfWar : public xScene::xFog::eFog {
public:
    // Sent with the switch as a byte when the fog goes on or off.
    static constexpr uint32_t kFogSwitched = 7000459;
    // Sent with the entity when a unit goes into the fog: this machine's
    // view, which only local code (sound, interface) may act on.
    static constexpr uint32_t kUnitInFog = 7000366;
    // The explored maps' files, in the folder of the load or store at work.
    static constexpr const char* kFogmapFile = "kingdoms.fogmap.tga";
    static constexpr const char* kOldFogmapFile = "kingdoms.fogmap";
    static constexpr xDebug::eWhere kFogFilesWhere{"Game/FogOfWar/FogOfWar", 0};
    static constexpr int kReservedAreas = 8;

    // Every entity of the scene to be judged afresh; the render library's
    // accumulated fog cleared.
    FogOfWar();
    // Deletes the areas still in its list.
    ~FogOfWar() override;

    // Stored with the map (nothing), the mission and the state (the switch).
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_All; }
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const override;
    // The switch, told to OnEnabled; with the state, the render fog map
    // restored from the current kingdom's map.
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;
    // With "vhProhibitFogOfWar" the fog is switched off again and nothing
    // is sent; otherwise the render fog follows and 7000459 is sent.
    void OnEnabled() override;
    // Under the current player's fog: a human's kingdom whose map has not
    // explored the point, while the fog is on.
    bool PositionFogged(const Vec3& position) const override;
    // Whether the entity is in the fog now, its flags kept and its fade
    // started where it crossed the fog's edge.
    bool UsingFog(const xEntity::eEntity* entity) const override;
    // Not for "not_fogable" or the land's entity.
    bool Fogable(const xEntity::eEntity* entity) const override;
    // Whether the user may see the entity: out of the fog, or still drawn.
    bool Visible(const xEntity::eEntity* entity) const override;
    // 13065 (the first after a load): every entity not judged yet judged;
    // 13023: a spawned entity to be judged afresh; 13074: the explored
    // maps saved; 11019: the render fog map restored; 7000179 and 13054:
    // the kept current kingdom forgotten; 13059 as the base.
    void HandleEvent(eEvent& event) override;

    // The game's fog becomes the scene's.
    static void Install();
    // The scene's fog when it is the game's; null otherwise.
    static FogOfWar* Find();

    // False for a null kingdom.
    static bool IsFogged(const Kingdom* kingdom, const Vec3& point);
    // False when the entity is not fogable, the kingdom not a human's or
    // the fog off; otherwise whether the entity's place is outside the
    // kingdom's map or unexplored there.
    static bool IsFogged(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom);
    // The kingdoms' explored maps, in list order, from the folder of the
    // load at work: "kingdoms.fogmap.tga" when it exists, else the older
    // "kingdoms.fogmap", else nothing changes. A file that holds fewer maps
    // than there are kingdoms leaves the others as they were, with a report.
    static void LoadLogicalFogmaps(Kingdoms& kingdoms);
    // Writes every kingdom's map into "kingdoms.fogmap.tga" of the folder of
    // the store at work, in a running game only; the file is replaced only
    // once written whole ("Can't save logical fogmaps " + path reported
    // otherwise).
    static void SaveLogicalFogmaps(const Kingdoms& kingdoms);
    // The current kingdom's map drawn into the render library's fog map.
    static void RestoreRenderFogmap();

    // The console's error line for a request without its kingdom (UTF-8).
    static constexpr const char* kNoKingdomLine =
        "Попытка из триггера открыть туман войны для незаданного королевства!";
    // Opens the fog at the point for the kingdom and its allies through a
    // FogOfWarOpener, with its debug line; a kingdom that does not exist
    // only writes kNoKingdomLine.
    static void OpenFogOfWarForKingdom(const Vec3& centre, float radius, const KingdomDescriptor& kingdom);
    // The same at the entity's place with its fog visor's radius (without
    // multi); nothing for none or an entity without a visor.
    static void OpenFogOfWarForKingdom(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom);
    // The same at the zone's place with the radius of the circle around its
    // area (a missing conversion is reported by the geometry tables);
    // nothing for a zone without an area.
    static void OpenFogOfWarForKingdom(const xHelper::eZone& zone, const KingdomDescriptor& kingdom);

    // "vhProhibitFogOfWar": the fog never goes on.
    static bool prohibit;

private:
    // Whether the kingdom's map hides the position while the fog is on:
    // PositionFogged for the current kingdom, without the virtual call.
    bool Fogged(const Kingdom* current, const Vec3& position) const;
    // The entity went into the fog (fogged) or came out of it: its flag,
    // 7000366 for a unit going in, its fade (at once when not seen before).
    void Crossed(xEntity::eEntity* entity, bool fogged, bool seen) const;

    bool swept_ = false;
    // Asked for every entity judged, so kept between the questions.
    mutable Internal::FogLookups lookups_;
    // The fog's entity flags, registered before any fog is made.
    const int processedFlag_;
    const int alwaysVisibleFlag_;
    const int inFogFlag_;
    const int notFogableFlag_;
};

}  // namespace Game
