// The variants the selected entities' textures offer the editor.
#include "scene/view/view_texmod_selection.h"

#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_link_commands.h"
#include "scene/view/view_texmod.h"

namespace xEntity {
namespace {

// The application's announcements of a new selection and of an emptied one.
constexpr uint32_t kSelectionChanged = 13067;
constexpr uint32_t kSelectionCleared = 13068;

}  // namespace

eSelectionMods::eSelectionMods()
{
    SetHandler(kSelectionChanged);
    SetHandler(kSelectionCleared);
}

eSelectionMods& eSelectionMods::Get()
{
    static eSelectionMods mods;
    return mods;
}

void eSelectionMods::HandleEvent(eEvent& event)
{
    if (event == kSelectionChanged || event == kSelectionCleared)
        stale_ = true;
}

const std::set<string>& eSelectionMods::Variants(const string& texture)
{
    if (stale_)
        Rebuild();
    return sets_[texture];
}

void eSelectionMods::Rebuild()
{
    stale_ = false;
    sets_.clear();
    xApp::eSelectionRequest request;
    eEvent(xApp::EVENT_SELECTION_REQUEST, &request).Send();
    std::set<string>& all = sets_[string()];
    for (eEntity* entity : request.entities) {
        if (entity == nullptr)
            continue;
        for (const xView::xTexMod::eIds* texture : Extender<eTexModder>(entity)->Textures()) {
            std::set<string>& own = sets_[texture->base];
            for (const eTag& variant : texture->variants) {
                own.insert(variant.c_str());
                all.insert(variant.c_str());
            }
        }
    }
}

}  // namespace xEntity
