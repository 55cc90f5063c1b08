#pragma once
// Copy and paste of vector items as clipboard text, for the editor: the
// clipboard itself lives above this library, which takes and gives the text.
//
//     string text = xRix::xService::CopyItem(&owner, "units/guard");
//     xRix::xService::PasteItem(&owner, "units", text);   // guard_01
#include "base/string.h"
#include "rix/name.h"
#include "rix/rix_api.h"

namespace xRix {

class eServer;

namespace xService {

// The clipboard text of the item at the path; empty when nothing answered
// or the item cannot be copied.
RIX_API string CopyItem(eServer* server, const eName& item);
// Pastes clipboard text into the vector at the target (or with the name of
// an item of it as the base of the new name); true when an item was added.
RIX_API bool PasteItem(eServer* server, const eName& target, const string& text);

}  // namespace xService

}  // namespace xRix
