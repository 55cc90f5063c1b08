// The upgrades' stored keys, the copy an instance takes of its prototype,
// and the editor's page.
#include <algorithm>

#include "base/format.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_rix_call.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// Reads the level records from the definition, hands them to instances, stores what an instance
// changed and serves the editor's page. MakeInstance copies the records, the reached level and the
// cap from the prototype; Store then writes the level and the cap only where they differ, so a key
// left out relies on that copy. LoadIt takes the keys in whatever order they come and checks the
// level against the records only when the block closes.
constexpr float kNoHealth = 1e-6f;
constexpr const char* kLevelClamped = "Stored upgrade level %1% is outside 0..%2%: %3% is used";

void BrowseMaxUpgrade(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const char* choice : {"0", "1", "2"})
        items.items.push_back(choice);
}

}  // namespace

void UpgradeLevel::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("cost"))
            cost.Load(reader);
        else if (item.IsKey("money"))
            item >> money;
        else if (item.IsKey("health"))
            item >> health;
        else if (item.IsKey("add_action"))
            item >> add_action;
        else if (item.IsKey("building_value"))
            item >> building_value;
        else if (item.IsKey("remove_action"))
            item >> remove_action;
        else
            SkipItem(item);
    }
    // Not given, or negative: the level adds nothing to the health.
    if (!(health > kNoHealth))
        health = 0.0f;
}

void Upgrades::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // The cast gives null for a missing prototype or one of another type; the members then keep
    // what they had, with only the base set up.
    const auto* source = dynamic_cast<const Upgrades*>(prototype);
    if (!source || source == this)
        return;
    // The count and the array have to be copied together, since levelCount bounds the indexes into
    // levels.
    levelCount = source->levelCount;
    levels = source->levels;
    currentupgrade = source->currentupgrade;
    max_upgrade = source->max_upgrade;
}

void Upgrades::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // Without a prototype of this type there is nothing to inherit, so both keys are written. With
    // a prototype at level 0, an instance at level 2 writes currentupgrade and one still at 0
    // leaves it out.
    const auto* base = dynamic_cast<const Upgrades*>(prototype);
    // The levels come from the definition alone.
    if (!base || currentupgrade != base->currentupgrade)
        writer["currentupgrade"] << currentupgrade;
    if (!base || max_upgrade != base->max_upgrade)
        writer["max_upgrade"] << max_upgrade;
}

void Upgrades::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        // Once the block is read: a stored level past the records would
        // index beyond them.
        if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
            // The upper bound is the count itself, not the last index, because a building that has
            // taken all its levels stands there. With three records a stored 7 becomes 3 and a
            // stored -1 becomes 0.
            const int32_t clamped = std::clamp(currentupgrade, 0, int32_t(levelCount));
            if (clamped != currentupgrade) {
                xDebug::Warning(0, kLevelWhere, (format(kLevelClamped) % currentupgrade % levelCount % clamped).str());
                currentupgrade = clamped;
            }
        }
        return;
    }
    if (item.IsKey("available")) {
        xIo::xSdl::eReader& reader = item.Reader();
        for (auto block = reader.begin(); block != reader.end(); ++block) {
            // Past the fifth level a block is read and dropped.
            UpgradeLevel scratch;
            // The count advances before the block is read, so an empty block is a level too.
            // Blocks are appended after the records already held.
            UpgradeLevel& level = levelCount < kMaxLevels ? levels[levelCount++] : scratch;
            // Load leaves a member alone when its key is absent, so without this reset the slot's
            // earlier contents would remain.
            level = UpgradeLevel();
            level.Load(reader);
            block.MarkHandled();
        }
    } else if (item.IsKey("currentupgrade")) {
        item >> currentupgrade;
    } else if (item.IsKey("max_upgrade")) {
        item >> max_upgrade;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void Upgrades::RIX_Handle()
{
    eExtender::RIX_Handle();
    // When functions are requested, only the function is served and the cap's field below is
    // passed over.
    if (Utility::FunctionsRequested()) {
        Utility::ServeFunction("GotoNextUpgrade", &typeid(bool), [] {}, [this] {
            // The page overrides more than GotoNextUpgrade does: a missing fatherland, too little
            // money or a refusal still starts the level through ForceNextUpgrade. At the maximum,
            // or with the building not yet built, it only warns.
            const int status = CheckNextUpgrade(false);
            if (status == kMayStart)
                GotoNextUpgrade();
            else if (status == kNoFurtherLevel)
                xDebug::Warning(0, kPanelWhere, kAtMaximum);
            else if (status == kNoFatherland || status == kCannotPay || status == kRefused)
                ForceNextUpgrade();
            else
                xDebug::Warning(0, kPanelWhere, kUnknownReason);
            Utility::AnswerCall(true);
        });
        return;
    }
    string text = (format("%1%") % max_upgrade).str();
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&BrowseMaxUpgrade, this);
    // The cap travels as text and is parsed only after a change; atoi turns text that is no number
    // into 0.
    if (xRix::Param("Max upgrade", text, &info) & xRix::eServeChanged)
        max_upgrade = std::atoi(text.c_str());
}

}  // namespace Game
