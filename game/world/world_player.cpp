// A player's stored form.
#include "game/world/world_player.h"

#include "app/scene_control.h"
#include "game/diplomacy/internal/diplomacy_fatherland_stamp.h"
#include "game/extenders/extenders_extender.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {

// Reads and writes a player as a name, a fatherland block and a spell book block, in any order
// when loading. The id is not among them: it is given at construction and survives a Load.
void Player::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("name")) {
            item >> name;
        } else if (item.IsKey("fatherland")) {
            KingdomDescriptor loaded = fatherland_;
            loaded.Load(item.Reader());
            // Set through the method, not the field, so that the stamp moves on loading too.
            SetFatherLand(loaded);
        } else if (item.IsKey("spellbook")) {
            spellBook.Load(item.Reader());
        } else {
            SkipItem(item);
        }
    }
}

void Player::SetFatherLand(const KingdomDescriptor& land)
{
    fatherland_ = land;
    // After the assignment, and even when the land is unchanged.
    FatherLandStamp::Move();
}

Vec3 Player::GetCursorPoint() const
{
    return xSceneControl::ScreenToWorld(GUI_LOOM_Mouse::Instance().GetEnginePosition());
}

void Player::Store(xIo::xSdl::eWriter& writer) const
{
    writer["name"] << name;
    fatherland_.Store(writer, "fatherland");
    // The block object lives to the end of the function, so the spell book is written inside it.
    const xIo::xSdl::eWriter::eBlock block(writer, "spellbook");
    spellBook.Store(writer);
}

}  // namespace Game
