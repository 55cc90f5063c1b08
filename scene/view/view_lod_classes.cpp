// The level classes of "/set/lod_classes.set" and the "model_quality"
// option.
#include "base/debug.h"
#include "base/format.h"
#include "base/named_enum.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"
#include "scene/view/view_lod.h"

namespace xView::xLod {
namespace {

// Fills the list of level classes from the set file and serves the quality option that Select's
// callers pass on. GM_Create opens the file and Load walks its blocks, one class each, while
// ReadKeywords collects the flags behind each distance. Flags accumulate from level to level
// within a class. Find and Owner work with addresses inside the class vector, and Load appends to
// that vector, so loading has to be done before such pointers are kept.
constexpr xDebug::eWhere kNotFarther{"view_lod", 78};
constexpr xDebug::eWhere kEmptyClass{"view_lod", 90};
const char* const kFile = "/set/lod_classes.set";

// An unknown word gives 0 and so adds no flag.
uint32_t KeywordFlag(const string& word)
{
    if (word == "nofog")
        return LF_NOFOG;
    if (word == "nogetshadow")
        return LF_NOGETSHADOW;
    if (word == "nocastshadow")
        return LF_NOCASTSHADOW;
    if (word == "off")
        return LF_OFF;
    return 0;
}

// The keywords after a level's distance, loose or in blocks, up to the end
// of its item (whose "}" is left to the walk).
uint32_t ReadKeywords(xIo::xSdl::eReader& reader)
{
    uint32_t flags = 0;
    // Counts the blocks opened since the distance, so that only a "}" that none of them opened
    // ends the item.
    int depth = 0;
    for (;;) {
        const xIo::xSdl::eToken& token = reader.GetToken(xIo::xSdl::lexEos);
        if (token.kind == xIo::xSdl::lexEos || token.kind == xIo::xSdl::lexError)
            return flags;
        if (token.kind == xIo::xSdl::lexBlockStart) {
            ++depth;
        } else if (token.kind == xIo::xSdl::lexBlockEnd) {
            if (depth == 0) {
                reader.Back();
                return flags;
            }
            --depth;
        } else if (token.kind == xIo::xSdl::lexIdent) {
            flags |= KeywordFlag(token.text);
        }
    }
}

// The entry with the null name ends the table; QualityNames loops until it meets it.
const xEnumWithNames::eItem kQualities[] = {{"high", 0}, {"low", 1}, {nullptr, 0}};

void QualityNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const xEnumWithNames::eItem* item = kQualities; item->name; ++item)
        items.items.push_back(item->name);
}

}  // namespace

int eClasses::static_id = -1;

eClasses::~eClasses() = default;

eClasses& eClasses::Get() { return *static_cast<eClasses*>(GM_Get(static_id)); }

void eClasses::GM_Create()
{
    const xIo::eResourceName name(kFile);
    // Without the file the module simply has no classes, and Find returns null for every name.
    if (!xIo::xRepository::Exist(name))
        return;
    xIo::xSdl::eReader reader(name, xIo::xSdl::eReader::optional);
    Load(reader);
}

void eClasses::Load(xIo::xSdl::eReader& reader)
{
    for (auto block = reader.begin(); block != reader.end(); ++block) {
        block.MarkHandled();
        eClass added;
        added.name = block.Token().text;
        // Starting from 0 means that a first level at distance 0 is reported as well, since it is
        // not beyond 0.
        float previous = 0;
        for (auto item = block.Reader().begin(); item != block.Reader().end(); ++item) {
            item.MarkHandled();
            if (item.Token().text != "distance") {
                block.Reader().SkipBlock(true);
                continue;
            }
            const float distance = block.Reader().GetFloat();
            if (!(distance > previous))
                xDebug::Warning(0, kNotFarther, "Distance should be farther than previous one");
            // The new distance counts even after a warning: in 10, 5, 7 only the 5 is reported,
            // because 7 is compared with 5.
            previous = distance;
            uint32_t flags = added.levels.empty() ? 0 : added.levels.back().flags;
            // The low byte takes the new level number and the other flags carry over: after a
            // first level of 0x201, the second starts as 0x202 and is still without fog. Keywords
            // can add flags but not clear inherited ones. The mask on the number keeps level 256
            // from spilling into LF_OFF.
            flags = (flags & ~uint32_t(LF_LEVEL)) | ((static_cast<uint32_t>(added.levels.size()) + 1) & LF_LEVEL);
            flags |= ReadKeywords(block.Reader());
            added.levels.push_back({flags, distance});
        }
        if (added.levels.empty())
            xDebug::Warning(0, kEmptyClass, format("Empty LOD class '%1%'") % added.name);
        classes_.push_back(std::move(added));
    }
}

const eClass* eClasses::Find(const string& name) const
{
    for (const eClass& found : classes_)
        if (found.name == name)
            return &found;
    return nullptr;
}

const eClass* eClasses::Owner(const eControl* levels) const
{
    // Compares addresses, not contents, so two classes with equal levels are still told apart, and
    // a copy of a list has no owner.
    for (const eClass& found : classes_)
        if (&found.levels == levels)
            return &found;
    return nullptr;
}

void OpModelQuality::RIX_Handle()
{
    // Any quality other than 1 is shown as "high".
    string name = kQualities[modelQuality == 1 ? 1 : 0].name;
    const xRix::eValueInfo choice = xRix::MakeSelectInfo(&QualityNames, nullptr);
    if (!(xRix::Param("model_quality", name, &choice) & xRix::eServeChanged))
        return;
    // A word outside the table leaves the quality as it was.
    if (const xEnumWithNames::eItem* item = xEnumWithNames::Find(kQualities, name.c_str()))
        modelQuality = item->value;
}

}  // namespace xView::xLod
