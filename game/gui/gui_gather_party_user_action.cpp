// Starting a party gathering as a player's command.
#include "game/gui/gui_gather_party_user_action.h"

#include "game/ai/parts/parts_builder.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Ui {

void GatherPartyUserAction::Execute()
{
    AI::PartsBuilder* builder = Extender<AI::PartsBuilder>(Utility::EntityOfStoredId(building_));
    if (builder && !builder->HasCasting())
        builder->ActivateCasting();
}

void GatherPartyUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    writer["building"] << xIo::xSdl::hex << int(building_) << xIo::xSdl::dec;
}

void GatherPartyUserAction::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("building")) {
            int id = 0xFFFF;
            it >> id;
            building_ = id >= 0 && id <= 0xFFFF ? uint16_t(id) : uint16_t(0xFFFF);
        } else {
            SkipItem(it);
        }
    }
}

}  // namespace Game::Ui
