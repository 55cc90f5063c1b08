// The "volumes" block of an entity, and its store.
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/internal/entity_volume_settings.h"

namespace xEntity {
namespace {

// Reads the "volumes" block into the extender and writes it back. Load takes each key as the
// default material, as the name of one volume, created when missing, or as a pattern that loads
// the same item into each volume it matches. Store writes a block per volume with a shape, handing
// each volume its namesake in the prototype to compare with.
constexpr char kFile[] = "entity_volumes";
constexpr xDebug::eWhere kUnknownMaterial{kFile, __LINE__};
constexpr xDebug::eWhere kNotOrthonormal{kFile, __LINE__};
constexpr xDebug::eWhere kNotInvertable{kFile, __LINE__};
constexpr xDebug::eWhere kNoMatch{kFile, __LINE__};

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

// Tests that the three axes have unit length and stand at right angles, each pair once. The
// tolerance applies to the squared length: an axis of length 1.0004 passes with about 1.0008, one
// of 1.001 fails with about 1.002.
bool Orthonormal(const Matrix34& m)
{
    const Vec3* axes[3] = {&m.AxisX(), &m.AxisY(), &m.AxisZ()};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(axes[i]->Norm2() - 1.0f) > 0.001f)
            return false;
        for (int j = i + 1; j < 3; ++j) {
            const Vec3& a = *axes[i];
            const Vec3& b = *axes[j];
            if (std::abs(a.x * b.x + a.y * b.y + a.z * b.z) > 0.001f)
                return false;
        }
    }
    return true;
}

}  // namespace

void eVolumes::Load(eReader& reader)
{
    for (eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("defaultmaterial")) {
            string name = reader.GetString();
            AsciiLower(&name);
            defaultMaterial_ = eMaterials::Get().Find(eTag(name));
            // An unknown name leaves the default null after the error, and OnDefaultMaterial later
            // puts the dummy material in its place.
            if (!defaultMaterial_)
                xDebug::Error(kUnknownMaterial, format("Unknown material : %1%") % name);
            continue;
        }
        it.MarkHandled();
        const string name = it.Token().text;
        if (name.find('*') == string::npos) {
            // A volume already there is loaded again and not doubled, so a later block can change
            // an instance's volume or repeat a name.
            eVolume* volume = Find(eTag(name));
            if (!volume)
                volume = VolumeAdd(Owner(), eTag(name));
            // Without an owner (a block read on its own) the volume is ours.
            if (!volume)
                volume = Add(VolumeCreate(eTag(name)));
            volume->Load(reader);
            const Matrix34& local = volume->Generic()->local;
            if (xInternal::checkVolumeMatrices.Value() && !Orthonormal(local))
                xDebug::Warning(0, kNotOrthonormal,
                                format("Not orthonormal matrix for volume \"%1%\" in %2%") % volume->Name().str() %
                                    Dump(Owner()));
            Matrix34 inverse;
            // The inverse is computed only to learn whether it exists. After the error the volume
            // still stays in the list.
            if (!inverse.SetInverse(local))
                xDebug::Error(kNotInvertable, "Not invertable volume matrix");
            continue;
        }
        // A pattern: the item is read into every volume it matches, from
        // its start again for each.
        const xIo::xSdl::eParserState start = reader.Parser().StateCurrent();
        bool matched = false;
        // Only volumes already in the list can match, so a pattern has no effect on names that
        // come later in the block.
        for (eVolume* volume : volumes_) {
            if (!Matches(volume, name))
                continue;
            // The first match reads on from the current place, and each further one goes back to
            // the start. Three matches read the item three times with two rewinds, which leaves
            // the reader behind the item.
            if (matched) {
                reader.Parser().StatePrev(start);
                reader.Back();
            }
            matched = true;
            volume->Load(reader);
        }
        if (!matched) {
            xDebug::Warning(0, kNoMatch, format("No volumes \"%1%\" found") % name);
            // Nothing has read the item, so it must be skipped for the loop to go on with the next
            // key.
            reader.SkipBlock(true);
        }
    }
    // A volume read here may have no owner to tell of its new shape.
    BoundaryChanged();
}

void eVolumes::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    // Null for no prototype or one of another type; the volumes are then stored without a base.
    const auto* base = dynamic_cast<const eVolumes*>(prototype);
    for (const eVolume* volume : volumes_) {
        if (!volume->Valid())
            continue;
        writer << xIo::xSdl::begb << volume->Name().str() << xIo::xSdl::endl;
        volume->Store(writer, base ? base->Find(volume->Name()) : nullptr);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

}  // namespace xEntity
