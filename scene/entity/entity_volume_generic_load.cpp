// The description keys of a volume's block.
#include "base/debug.h"
#include "base/named_enum.h"
#include "base/text.h"
#include "geometry/text_form.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_volume_generic.h"
#include "traceable/object.h"

namespace xEntity {
namespace {

// Fills a volume description one item at a time from a text block: the caller's loop passes each
// item, and its key picks the field to read. Items take effect in file order and overwrite what
// earlier ones set, so a matrix34 after a position replaces it. An unmatched key goes to the shape
// factory.
constexpr char kFile[] = "entity_volume_generic";
// The line number tells the two report places apart under the shared file name, so these
// definitions must stay on separate lines.
constexpr xDebug::eWhere kUnknownMaterial{kFile, __LINE__};
constexpr xDebug::eWhere kWrongSide{kFile, __LINE__};

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;
using xIo::xSdl::lexFloat;
using xIo::xSdl::lexIdent;

// One or two values of a side: the first, then the second when given.
void ReadSide(eReader& reader, eVolumeGeneric::eThickness& side)
{
    side.first = reader.GetFloat();
    // Without a second number the side keeps the one it had, which may come from the values given
    // for all sides.
    if (reader.Test(lexFloat))
        side.second = reader.GetFloat();
}

}  // namespace

void eVolumeGeneric::LoadItem(eReaderIterator& item)
{
    eReader& reader = item.Reader();
    if (item.IsKey("tags")) {
        ::Load(reader, tags, nullptr);
    } else if (item.IsKey("component")) {
        component = eTag(reader.GetString());
    } else if (item.IsKey("bone")) {
        bone = eTag(reader.GetString());
    } else if (item.IsKey("position")) {
        reader >> local.Position();
    } else if (item.IsKey("orientation")) {
        reader >> local.Rotation();
    } else if (item.IsKey("matrix34")) {
        reader >> local;
    } else if (item.IsKey("density")) {
        density = reader.GetFloat();
    } else if (item.IsKey("material")) {
        string name = reader.GetString();
        AsciiLower(&name);
        // The name is lowered first, so its case in the file does not matter. An unknown name also
        // clears a material set earlier.
        material = eMaterials::Get().Find(eTag(name));
        if (!material)
            xDebug::Error(kUnknownMaterial, "Unknown material");
    } else if (item.IsKey("thickness")) {
        // Whatever the word is, it only switches hollow on; numbers alone leave hollow as it was.
        if (reader.Test(lexIdent)) {
            reader.GetIdent(true);
            hollow = true;
        }
        // For 0.2 0.1 followed by a side item with 0.3, all six sides get 0.2 and 0.1, then that
        // side becomes 0.3 and 0.1.
        if (reader.Test(lexFloat)) {
            const float first = reader.GetFloat();
            for (eThickness& side : thickness)
                side.first = first;
            if (reader.Test(lexFloat)) {
                const float second = reader.GetFloat();
                for (eThickness& side : thickness)
                    side.second = second;
            }
        }
        for (eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
            it.MarkHandled();
            const xEnumWithNames::eItem* found =
                xEnumWithNames::Find(xEnumWithNames::eDef<xTraceable::ePlaneID>::Get(), it.Token().text.c_str());
            const int index = found ? found->value : -1;
            if (index < 0 || index >= SIDES) {
                // The values are read past and belong to no side.
                eThickness ignored;
                ReadSide(reader, ignored);
                xDebug::Error(kWrongSide, "Wrong side");
            }
            ReadSide(reader, thickness[index]);
            hollow = true;
        }
    } else {
        // Any other name is a shape kind; a name that is none leaves the
        // description without a shape and the item unread.
        Shape(xTraceable::Create(item.Token().text.c_str()));
        if (shape_) {
            item.MarkHandled();
            shape_->Load(reader);
        }
    }
}

}  // namespace xEntity
