// Sound groups made by kind, cloned, stored and loaded.
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_destroyable_group.h"
#include "game/sound/sound_generic_group.h"
#include "game/sound/sound_kinds.h"
#include "game/utility/utility_text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::Sound {
namespace {

// Reads the block's "desc" items into the descriptor; others are skipped.
void ReadDesc(xIo::xSdl::eReader& reader, SoundDesc& desc)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("desc"))
            desc.Load(item.Reader());
        else
            SkipItem(item);
    }
}

}  // namespace

// A group without an entity plays at the default position.
Vec3 SoundGroup::Where() const { return entity ? entity->Position() : Vec3(); }

void GenericGroup::Load(xIo::xSdl::eReader& reader)
{
    using xIo::xSdl::eReaderIterator;
    // Items may come in any order. "desc" goes to the descriptor, other items whose names are
    // flagged as strings are skipped, and what remains is read as the timer.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("desc")) {
            desc.Load(item.Reader());
            continue;
        }
        if (item.Flags() & eReaderIterator::nameIsString) {
            SkipItem(item);
            continue;
        }
        // The timer's block, whatever its name.
        item.MarkHandled();
        for (auto value = item.Reader().begin(); value != item.Reader().end(); ++value) {
            // The stored key "range" is the field period and "rand" is rand; Store writes the same
            // two keys, so both sides must change together.
            float* field = value.IsKey("range") ? &period : value.IsKey("rand") ? &rand : nullptr;
            if (!field) {
                SkipItem(value);
                continue;
            }
            float read = 0.0f;
            value >> read;
            // A negative number leaves the field at its present value, while 0 is accepted.
            if (read >= 0.0f)
                *field = read;
        }
    }
    // Arming waits until the whole block is read, because period and rand may stand in either
    // order.
    if (TimerEnabled())
        Arm();
    desc.Stop();
}

void GenericGroup::Store(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    desc.Store(writer);
    // With the timer off neither value is written, so a later Load of that block leaves period and
    // rand as they are.
    if (!TimerEnabled())
        return;
    writer << begb << ident("timer") << endl;
    writer << begb << ident("range") << period << endb << endl;
    writer << begb << ident("rand") << rand << endb << endl;
    writer << endb << endl;
}

void DestroyableBGroup::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // The event names are lower-case tags, so the file's name is lowered first:
        // "CHEST_OPENING" is compared as "chest_opening".
        const string name = Utility::ToLower(string(item.Token().text));
        Entry* entry = nullptr;
        for (Entry& each : entries)
            if (SoundEventName(each.event).str() == name)
                entry = &each;
        if (!entry) {
            SkipItem(item);
            continue;
        }
        item.MarkHandled();
        ReadDesc(item.Reader(), entry->desc);
    }
}

void CreateGroup(int kind, const uint8_t* silenced, GlobalSoundDesc* global, std::unique_ptr<SoundGroup>& slot)
{
    // A slot already holding this kind keeps its object and skips Reset, so its settings survive
    // the call.
    if (slot && slot->kind == kind)
        return;
    // The old group is destroyed before the new one is made. Kinds other than the two below, such
    // as kGroupBehavior, leave the slot empty.
    slot.reset();
    if (kind == kGroupGeneric)
        slot = std::make_unique<GenericGroup>(silenced);
    else if (kind == kGroupDestroyableBuilding)
        slot = std::make_unique<DestroyableBGroup>(silenced);
    if (slot)
        slot->Reset(global);
}

void CloneGroup(const SoundGroup* source, const uint8_t* silenced, GlobalSoundDesc* global,
                std::unique_ptr<SoundGroup>& slot)
{
    // A null source leaves the slot untouched; it does not empty it.
    if (!source)
        return;
    // CreateGroup first gives the slot the source's kind, so CopyFrom runs between groups of one
    // kind.
    CreateGroup(source->kind, silenced, global, slot);
    if (slot)
        slot->CopyFrom(*source);
}

void StoreGroup(const SoundGroup* group, xIo::xSdl::eWriter& writer, const eResource* base)
{
    using namespace xIo::xSdl;
    // A group that IsStored rejects against the base leaves no block at all, not an empty one.
    if (!group || !group->IsStored(base))
        return;
    writer << begb << GroupKindName(group->kind).str() << endl;
    group->Store(writer);
    writer << endb << endl;
}

void LoadGroup(xIo::xSdl::eReader& reader, const uint8_t* silenced, GlobalSoundDesc* global,
               std::unique_ptr<SoundGroup>& slot)
{
    bool first = true;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // One group a block: whatever follows it is skipped.
        if (!first) {
            SkipItem(item);
            continue;
        }
        first = false;
        // The item's own name is the kind. An unknown name such as "foo" falls back to a generic
        // group, while "behavior" is known but makes no group, so its item is skipped below.
        CreateGroup(GroupKindByName(string(item.Token().text)), silenced, global, slot);
        if (!slot) {
            SkipItem(item);
            continue;
        }
        item.MarkHandled();
        slot->Load(item.Reader());
    }
}

}  // namespace Game::Sound
