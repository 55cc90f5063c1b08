// The visual state manager's definition: its "desc" blocks and the rules
// applied when the definition block ends.
#include <algorithm>

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace Game {
namespace {

// Tag names up to the end of the item.
void ReadTags(xIo::xSdl::eReader& reader, std::vector<eTag>& tags)
{
    // Quoted strings and bare words may be mixed. Tags are appended, so a caller that wants a
    // repeated key to replace the list clears it first.
    for (;;) {
        if (reader.Test(xIo::xSdl::lexString)) {
            string name;
            reader >> name;
            tags.emplace_back(name.c_str());
        } else if (reader.Test(xIo::xSdl::lexIdent)) {
            tags.emplace_back(reader.GetIdent(true).c_str());
        } else {
            return;
        }
    }
}

// Reads all the tags of the item but keeps the first; an item without one gives the empty tag.
eTag ReadTag(xIo::xSdl::eReaderIterator& item)
{
    std::vector<eTag> tags;
    ReadTags(item.Reader(), tags);
    return tags.empty() ? eTag() : tags.front();
}

bool EnabledByHeroes(const VisualStateDesc& desc)
{
    static const eTag entering("ENTERING_HERO");
    static const eTag exiting("EXITING_HERO");
    for (const eTag& tag : desc.enable)
        if (tag == entering || tag == exiting)
            return true;
    return false;
}

}  // namespace

// Keys may come in any order. Of several kind keys ("effect", "anim", "texmode_whole") the last
// one wins, and absent delays stay 0.
void VisialStateManager::ReadDescriptor(VisualStateDesc& desc, xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("enable")) {
            desc.enable.clear();
            ReadTags(item.Reader(), desc.enable);
        } else if (item.IsKey("disable")) {
            desc.disable.clear();
            ReadTags(item.Reader(), desc.disable);
        } else if (item.IsKey("detachoff")) {
            desc.detachOff = true;
        } else if (item.IsKey("ref")) {
            desc.reference = ReadTag(item);
            desc.referenceName = desc.reference.str();
            // The slashes change in the copy alone; the reference keeps its text, which FindTarget
            // compares with bone and prototype names.
            std::replace(desc.referenceName.begin(), desc.referenceName.end(), '\\', '/');
        } else if (item.IsKey("single")) {
            desc.single = true;
        } else if (item.IsKey("delay")) {
            item >> desc.delay;
        } else if (item.IsKey("rndadd")) {
            item >> desc.randomDelay;
        } else if (item.IsKey("name")) {
            desc.name = ReadTag(item);
        } else if (item.IsKey("looped")) {
            desc.looped = true;
        } else if (item.IsKey("effect")) {
            desc.kind = VisualStateDesc::kEffect;
        } else if (item.IsKey("anim")) {
            desc.kind = VisualStateDesc::kAnimation;
        } else if (item.IsKey("texmode_whole")) {
            desc.kind = VisualStateDesc::kTextureWhole;
        } else if (item.IsKey("idlehealth")) {
            // This and "idledelay" set the manager's own fields, so with several "desc" blocks the
            // last value read holds for all of them.
            item >> idleHealth_;
        } else if (item.IsKey("idledelay")) {
            item >> idleDelay_;
        } else {
            SkipItem(item);
        }
    }
}

bool VisialStateManager::ReadDescriptionKey(xIo::xSdl::eReaderIterator& item)
{
    // The rules wait for the end of the block, when all keys of all descriptions are known. An
    // animation with "looped" enabled by "ENTERING_HERO" ends up as detachOff and single, and not
    // looped.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        for (VisualStateDesc& desc : descs_) {
            if (desc.kind == VisualStateDesc::kAnimation) {
                desc.detachOff = true;
                desc.single = true;
            }
            if (EnabledByHeroes(desc)) {
                desc.single = true;
                // Quant's keep-check always counts the hero tags as present, so a looped entry
                // would be restarted long after the visit.
                desc.looped = false;
            }
        }
        // False although the rules were applied: LoadIt then passes the end of the block on to the
        // base class too.
        return false;
    }
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem) || !item.IsKey("desc"))
        return false;
    descs_.emplace_back();
    // The reference stays valid: nothing else touches the list meanwhile.
    ReadDescriptor(descs_.back(), item.Reader());
    return true;
}

void VisialStateManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (ReadDescriptionKey(item))
        return;
    eExtender::LoadIt(item);
    // An item still open after the base class had its turn is skipped whole, so an unknown key
    // does not disturb the ones after it.
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem)
        SkipItem(item);
}

}  // namespace Game
