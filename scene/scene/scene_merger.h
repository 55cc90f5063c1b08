#pragma once
// The scene extender "merger": the entities of each merged part by the
// part's name, kept for the scene's life and never written to or read from
// the scene's files. A file that names it anyway has its block passed over.
// Removing a part deletes its entities and tells the helpers (event 13036
// with the part's name and "/"), so its triggers and waypoints go too.
//
//     if (xScene::eMerger* merger = xScene::eMerger::Get())
//         merger->RemovePart("north");
#include <cstdint>
#include <map>
#include <vector>

#include "base/string.h"
#include "scene/scene/scene_extender.h"

namespace xScene {

class SCENE_API eMerger : public eExtender {
public:
    // Entity ids (16-bit, 0xFFFF none) by group name.
    using eGroups = std::map<string, std::vector<uint16_t>>;

    eMerger();
    ~eMerger() override;

    // Passes its block over: nothing of it is kept in files.
    void LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace place) override;
    // Writes nothing (it has no store place, so no pass asks).
    void StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const override;

    // Empty when the scene starts.
    const eGroups& Groups() const { return groups_; }
    // Enters an entity of a merged part.
    void AddToPart(const string& part, uint16_t entity);
    // Deletes the part's entities that are still there, forgets the part and
    // sends 13036 with "<part>/"; false, and nothing sent, for a part it does
    // not hold.
    bool RemovePart(const string& part);

    // The event a removed part sends: the prefix of its helpers' names.
    static constexpr uint32_t EVENT_PART_REMOVED = 13036;

    SCENE_EXTENDER_KIND(eMerger);

private:
    eGroups groups_;
};

}  // namespace xScene
