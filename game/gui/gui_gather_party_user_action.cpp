// Starting a party gathering as a player's command.
#include "game/gui/gui_gather_party_user_action.h"

#include "game/ai/parts/parts_builder.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/internal/gui_stored_ids.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Ui {

void GatherPartyUserAction::Execute()
{
    // The stored id is turned into an entity only when the order runs. Without a parts builder, or
    // with a casting already present, nothing is started.
    AI::PartsBuilder* builder = Extender<AI::PartsBuilder>(Utility::EntityOfStoredId(building_));
    if (builder && !builder->HasCasting())
        builder->ActivateCasting();
}

void GatherPartyUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    // The key has to match the one Load looks for.
    Internal::StoreEntityId(writer, "building", building_);
}

void GatherPartyUserAction::Load(xIo::xSdl::eReader& reader)
{
    // Other keys are skipped, and without "building" the member keeps its value.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("building"))
            building_ = Internal::LoadEntityId(it);
        else
            SkipItem(it);
    }
}

}  // namespace Game::Ui
