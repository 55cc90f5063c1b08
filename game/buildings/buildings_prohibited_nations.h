#pragma once
// The buildings and units each kingdom of the mission may not have (scene
// extender "prohibited_entities_nations"): a record per kingdom, at most 16,
// following the kingdoms as they are added, loaded and removed; each holds
// two texts of raw names separated by spaces. Stored as one block "kingdom"
// per record.
//
//     auto* nations = Game::ProhibitedBuildingsNations::Get();
//     if (nations->IsUnitProhibited(north, "knight")) ...
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "rix/server.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API ProhibitedBuildingsNations : public xScene::eExtender, public xRix::eServer {
public:
    static constexpr size_t kRoom = 16;
    static constexpr uint32_t kKingdomLoaded = 7000181;
    static constexpr xDebug::eWhere kWhere{"Game/Buildings/ProhibitedBuildingsNations", 0};

    struct GAME_API DescriptorWithEntities : Utility::ISDLSerialized {
        // "descriptor" (the descriptor's block), "buildings", "units".
        void Store(xIo::xSdl::eWriter& writer) const override;
        void Load(xIo::xSdl::eReader& reader) override;

        KingdomDescriptor descriptor;
        string buildings;
        string units;
    };

    ProhibitedBuildingsNations();
    ~ProhibitedBuildingsNations() override;

    xRix::eServer* RIX_Server() override { return this; }
    const char* RIX_Name() const override { return "prohibited_entities_nations"; }
    // A level per record, named by its kingdom: "Buidlings" and "Units".
    void RIX_Handle() override;
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    void HandleEvent(eEvent& event) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // A "kingdom" block replaces the lists of its kingdom's record, or
    // appends one.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    bool IsBuildingProhibited(const KingdomDescriptor& kingdom, const string& rawName) const;
    bool IsUnitProhibited(const KingdomDescriptor& kingdom, const string& rawName) const;

    // A record with empty lists unless the kingdom has one; a seventeenth
    // kingdom is refused with a warning. The record, or null.
    DescriptorWithEntities* AddKingdom(const KingdomDescriptor& kingdom);
    void RemoveKingdom(const KingdomDescriptor& kingdom);
    const std::vector<DescriptorWithEntities>& Records() const { return records_; }

    SCENE_EXTENDER_KIND(ProhibitedBuildingsNations);

private:
    DescriptorWithEntities* Find(const KingdomDescriptor& kingdom);
    const DescriptorWithEntities* Find(const KingdomDescriptor& kingdom) const;

    std::vector<DescriptorWithEntities> records_;
};

// Whether the text of names separated by spaces holds the raw name as one
// whole name.
GAME_API bool ListsRawName(const string& names, const string& rawName);

}  // namespace Game
