#pragma once
// Whether saves are made and looked for in the campaign mode now.

namespace Game::SaveLoad::xInternal {

// A campaign is current.
bool CampaignMode();

}  // namespace Game::SaveLoad::xInternal
