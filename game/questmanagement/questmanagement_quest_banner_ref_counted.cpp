// A registration of the quest banner manager.
#include "game/questmanagement/questmanagement_quest_banner_ref_counted.h"

namespace Game {

// Passes the name, the updates, the marker model and the visibility on to the banner it was made
// for, and does nothing without one.
string QuestBannerRefCounted::GetName() const { return banner_ ? banner_->GetName() : string(); }

void QuestBannerRefCounted::Update()
{
    if (banner_)
        banner_->Update();
}

void QuestBannerRefCounted::SetFx(const xEntity::xRaw::eId& id)
{
    if (!banner_)
        return;
    banner_->SetFx(id);
    // The banner's field is written beside its setter, just as the manager does for the entry.
    banner_->fx = id;
}

void QuestBannerRefCounted::SetVisible(bool show)
{
    if (!banner_)
        return;
    banner_->SetVisible(show);
    banner_->visible = show;
}

}  // namespace Game
