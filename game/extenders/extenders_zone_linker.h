#pragma once
// The zone linker ("zone_linker"): mission zones that travel with the
// entity. Every quant each linked zone is centred on the entity and its
// area is shifted along. Links hold the zone's id, and the zone is looked
// up by it each quant, so a zone the mission deletes or renames is simply
// not found (and found again should it come back).
//
//     Game::ZoneLinker* linker = Game::Extender<Game::ZoneLinker>(caravan);
//     linker->AddZoneById(eTag("escort"));      // the list reads " escort"
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace xHelper {
class eZone;
}

namespace Game {

class GAME_API ZoneLinker : public xEntity::eExtender {
public:
    struct ZoneLink {
        eTag zoneId;
    };

    ZoneLinker();
    ~ZoneLinker() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "zone_linker"; }
    void OnNotify(xEntity::eNotify& notify) override;
    // "Zones": the list, offered with the mission's zone ids.
    void RIX_Handle() override;

    // "l_zones" with the list.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new ZoneLinker; }

    // Nothing for a null zone or one linked already; else a link and
    // " <id>" appended to the list.
    void AddZone(const xHelper::eZone* zone);
    // AddZone with the mission zone of the id (none: nothing).
    void AddZoneById(const eTag& zoneId);
    // The entity's linker (none: nothing) takes the mission zone.
    static void Link(const xEntity::eEntity* entity, const xHelper::eZone* zone);
    static void Link(const xEntity::eEntity* entity, const eTag& zoneId);
    static void Link(const xEntity::eEntity* entity, const string& zoneId);
    static void Link(const xEntity::eEntity* entity, const char* zoneId);

    // Each zone id preceded by one blank.
    const string& ZoneList() const { return zoneList_; }
    // Replaces the list; the links are made anew from it.
    void SetZoneList(const string& list);
    const std::vector<ZoneLink>& Links() const { return links_; }

private:
    // One link per blank-separated id of the list.
    void Rebuild();
    void Follow();

    std::vector<ZoneLink> links_;
    string zoneList_;
};

}  // namespace Game
