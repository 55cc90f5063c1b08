// The slicer's records: what it hears, how it is read and written.
#include "features/slicer.h"

#include "base/text.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_manager.h"

namespace xEntity {

namespace {

// Keeps the list of cuts made to an entity, so that they can be saved and made again. Load fills
// the list from blocks of a bone, an optional piece id and an optional cut id, and Store writes
// them in that same order. Loading cuts nothing itself; the spawn message starts the replay. New
// cuts enter through TearBone, which gets the entity's slicer from Of.
eTag LowerTag(string text)
{
    AsciiLower(&text);
    return eTag(text);
}

// An id read from a file, brought up to date for the load under way.
eEntityId ReadId(xIo::xSdl::eReader& reader)
{
    eEntityId id(static_cast<unsigned short>(reader.GetInt()));
    xScene::ObjectIdValidate(id);
    return id;
}

}  // namespace

int eSlicer::FastId()
{
    // Drawn once, at the first call, so all slicers are found under the same id.
    static const int id = NextFastId();
    return id;
}

void eSlicer::OnNotify(eNotify&)
{
    if (Notify<NC_Spawn>())
        Replay();
}

void eSlicer::Load(xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    if (reader.Test(lexInt))
        source = ReadId(reader).Get();
    while (reader.Start()) {
        reader.GetToken(lexBlockStart);
        eCut cut;
        string name;
        reader >> name;
        cut.bone = LowerTag(name);
        // The piece and the cut id are told apart by token type, so either may be missing, but the
        // number must come before the string.
        if (reader.Test(lexInt))
            cut.piece = Find(ReadId(reader));
        if (reader.Test(lexString)) {
            reader >> name;
            cut.id = LowerTag(name);
        }
        reader.GetToken(lexBlockEnd);
        cuts.push_back(std::move(cut));
    }
}

void eSlicer::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    using namespace xIo::xSdl;
    if (source != kNoSource && !cuts.empty())
        writer << hex << source;
    writer << endl;
    for (const eCut& cut : cuts) {
        writer << begb << cut.bone.str();
        // A piece that no longer exists is left out while its cut is still written, and loads as a
        // cut without a piece.
        if (const eEntity* piece = cut.piece.Get())
            writer << hex << static_cast<unsigned short>(piece->Id().Get());
        if (!cut.id.empty())
            writer << cut.id.str();
        writer << endb << endl;
    }
}

eSlicer* eSlicer::Of(eEntity* entity)
{
    // The entity must not be null here; TearBone checks that before calling.
    if (auto* slicer = dynamic_cast<eSlicer*>(entity->ExtenderFind(FastId())))
        return slicer;
    return dynamic_cast<eSlicer*>(entity->ExtenderCreate("slicer"));
}

eEntity* TearBone(eEntity* entity, const eTag& bone, const xRaw::eId& raw, const eTag& id)
{
    eSlicer* slicer = entity ? eSlicer::Of(entity) : nullptr;
    return slicer ? slicer->Tear(bone, raw, id) : nullptr;
}

}  // namespace xEntity
