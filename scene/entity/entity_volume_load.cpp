// A volume's block: its abilities and its description; and the store of the
// abilities as their difference from the prototype's.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "traceable/object.h"
#include "traceable/polyhedron.h"

namespace xEntity {
namespace {

constexpr char kFile[] = "entity_volume";
constexpr xDebug::eWhere kClearExpected{kFile, __LINE__};
constexpr xDebug::eWhere kInvalidAble{kFile, __LINE__};

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

// The "able" block: an optional leading word that clears every ability
// ("clear"; any other word clears them and is reported), then one item per
// ability with its value.
void LoadAbles(eReader& reader, eVolumeAbles& ables)
{
    if (reader.Test(xIo::xSdl::lexIdent)) {
        const bool clear = reader.GetIdent(true) == "clear";
        ables.Bits(0);
        if (!clear)
            xDebug::Error(kClearExpected, eReader::defaultError);
    }
    const auto& definition = eVolumeAbles::Definition();
    for (eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        const string name = it.Token().text;
        const int id = definition.Find(name.c_str());
        if (id < 0) {
            // Reported with the item taken, so that nothing of it is read.
            it.MarkHandled();
            reader.SkipBlock(true);
            xDebug::Error(kInvalidAble, format("%1%: Invalid flag for %2%") % name %
                                            xDebug::TypeName(typeid(eVolumeAbles)));
        }
        it.MarkHandled();
        // An item without a value sets the ability.
        bool on = true;
        if (!reader.Test(xIo::xSdl::lexBlockEnd))
            reader >> on;
        ables.Flag(id, on);
    }
}

}  // namespace

void eVolume::Load(eReader& reader)
{
    // A second description of the volume may give it another shape: the
    // description lets go of the first, and the volume follows.
    const bool follows = !shape_ || (generic_ && shape_ == generic_->Shape());
    for (eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("able"))
            LoadAbles(reader, ables_);
        else if (generic_)
            generic_->LoadItem(it);
    }
    if (!generic_)
        return;
    xTraceable::eObject* shape = generic_->Shape();
    if (shape && shape->Type() == xTraceable::TYPE_POLYHEDRON.Value() && !(state_ & eVS_OffsetFolded)) {
        Bit(eVS_OffsetFolded, true);
        const Vec3& offset = static_cast<xTraceable::ePolyhedron*>(shape)->Offset();
        Vec3 turned;
        turned.SetXform(generic_->local.Rotation(), offset);
        generic_->local.Position() += turned;
    }
    if (follows)
        Box(shape);
}

void eVolume::Store(xIo::xSdl::eWriter& writer, const eVolume* prototype) const
{
    if (NoStoreAbles())
        return;
    const eVolumeAbles reference = prototype ? prototype->ables_ : DefaultVolumeAbles();
    writer << xIo::xSdl::begb << xIo::xSdl::ident("able");
    const auto& names = eVolumeAbles::Definition().Names();
    for (size_t id = 0; id < names.size(); ++id) {
        const bool value = ables_.Flag(static_cast<int>(id));
        if (value != reference.Flag(static_cast<int>(id)))
            writer << xIo::xSdl::begb << xIo::xSdl::ident(names[id].c_str()) << value << xIo::xSdl::endb;
    }
    writer << xIo::xSdl::endb << xIo::xSdl::endl;
}

}  // namespace xEntity
