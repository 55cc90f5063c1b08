#pragma once
// What the editor offers for texture variants: for each texture (by its
// base name) the variants that the textures of the selected entities have,
// and under the empty name those of all their textures. The sets go stale
// when the selection changes and are made again, from the selection the
// application gives, when next read.
//
//     const std::set<string>& all = xEntity::eSelectionMods::Get().Variants("");
#include <map>
#include <set>

#include "base/event.h"
#include "base/string.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eSelectionMods : public eEventable {
public:
    // The one the editor's properties read; it listens from its first use.
    static eSelectionMods& Get();

    // A new or an emptied selection: the sets are stale.
    void HandleEvent(eEvent& event) override;
    bool Stale() const { return stale_; }
    // The variant names of the texture ("" for every texture), made anew
    // first when stale.
    const std::set<string>& Variants(const string& texture);

private:
    eSelectionMods();
    void Rebuild();

    std::map<string, std::set<string>> sets_;
    bool stale_ = true;
};

}  // namespace xEntity
