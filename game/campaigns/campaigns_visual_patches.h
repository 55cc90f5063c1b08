#pragma once
// The visual patches that kingdoms may use, and the record of which patches
// each player of the game uses. A patch names up to four pairs of
// prototypes: the raw to replace and the raw whose model replaces it.
//
//     Game::VisualPatchData roofs{"red_roofs", {{eId("house"), eId("house_red")}}};
//     Game::VisualPatchesDB::Get().Add(roofs);
//     Game::VisualPatchesStaticData::Get().AddPatch(clientId, "red_roofs");
//
//     Utility::EngineFileStreamIn in("/gameData/visual_patches/visual_patches.xml");
//     Game::VisualPatchesDB::Get().Load(in);    // a stream that is not open: reported
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace StdLib {
class IStreamIn;
}

namespace Game {

struct GAME_API VisualPatchData {
    static constexpr size_t kMaxItems = 4;

    struct Item {
        xEntity::xRaw::eId raw;
        // "new_mesh": the prototype whose model the raw takes.
        xEntity::xRaw::eId newMesh;
    };

    string name;
    std::vector<Item> items;
};

// The patches by name, in the order they were added.
class GAME_API VisualPatchesDB {
public:
    static constexpr size_t kMaxPatches = 8;

    // The application's data base.
    static VisualPatchesDB& Get();

    // A patch of a name already there replaces it; items past the fourth
    // are dropped.
    void Add(VisualPatchData patch);
    // Null when the database lacks the name.
    const VisualPatchData* Find(const string& name) const;
    const std::vector<VisualPatchData>& Patches() const { return patches_; }
    void Clear() { patches_.clear(); }
    // Empties the base and reads the patches from the XML stream: each
    // "item" child of the root a patch ("name"), each of its "entity"
    // children an item ("raw", "new_mesh"), in file order; a repeated name
    // is kept, and Find answers the first. A stream that is not open, or a
    // document that does not read, is reported and leaves the base empty;
    // another child of the root, a patch past eight and an item past four
    // are reported and skipped. Whether the document read.
    bool Load(StdLib::IStreamIn& stream);
    // The base's size in bytes, as "vhShowVisualPatchesDBSize" tells it.
    size_t Bytes() const;

private:
    std::vector<VisualPatchData> patches_;
};


// One entry per player, keyed by the player's multiplayer client id. It
// follows the game: a player's announced patch (7100039) is added, and a
// level's end (7000090, 7000093) empties it.
class GAME_API VisualPatchesStaticData : public eEventable {
public:
    static constexpr uint32_t kEventAnnounced = 7100039;
    static constexpr uint32_t kEventLevelWon = 7000090;
    static constexpr uint32_t kEventLevelLost = 7000093;

    // The data of 7100039: a player and the patch it uses.
    struct Announced : eEventData {
        Announced(int32_t clientId, string name) : clientId(clientId), name(std::move(name)) {}
        int32_t clientId;
        string name;
    };

    struct Entry {
        uint32_t clientId = 0;
        std::vector<string> patches;
    };

    static constexpr const char* kCannotAdd = "VisualPatchesStaticData cannot add patch ";

    // The application's record.
    static VisualPatchesStaticData& Get();

    // Subscribes to 7100039, 7000090 and 7000093.
    VisualPatchesStaticData();
    ~VisualPatchesStaticData() override;
    VisualPatchesStaticData(const VisualPatchesStaticData&) = default;
    VisualPatchesStaticData& operator=(const VisualPatchesStaticData&) = default;

    // Empties the record.
    void Reset() { entries_.clear(); }
    void Clear() { Reset(); }
    // Marks the patch used by the player (once); a name the database lacks
    // is written to the console and not added.
    void AddPatch(uint32_t clientId, const string& name);
    const std::vector<Entry>& Entries() const { return entries_; }
    // "vhDumpVisulaPatchesStaticData": per player, one line per item of each
    // patch it uses, or one line naming its patches the base lacks.
    void Dump() const;

    void HandleEvent(eEvent& event) override;

private:
    Entry& FindOrCreate(uint32_t clientId);

    std::vector<Entry> entries_;
};

// The kingdom the faction window's players give the session client; the
// empty tag, which stands for the current player's, when none plays it.
GAME_API eTag KingdomOfClient(uint32_t clientId);

// The console's "vhDumpVisulaPatchesStaticData": the application's record.
GAME_API void DumpVisualPatchesStaticData();
// The console's "vhShowVisualPatchesDBSize": "VisualPatchesDB size == " and
// the base's bytes.
GAME_API void ShowVisualPatchesDBSize();

}  // namespace Game
