#pragma once
// The scene extender "merger": groups of entities by name, kept for the
// scene's life and never written to or read from the scene's files. A file
// that names it anyway has its block passed over.
//
//     if (xScene::eMerger* merger = xScene::eMerger::Get())
//         for (const auto& [group, ids] : merger->Groups()) ...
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

    SCENE_EXTENDER_KIND(eMerger);

private:
    eGroups groups_;
};

}  // namespace xScene
