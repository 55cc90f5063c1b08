/*
 * Turns the blocks of a stored campaign into records, one nested block at a time. Campaign walks
 * the items of its block and hands each level, lord and crown to its own method, all of them
 * drawing on the same reader. Each of those fills a local record first and merges it into the
 * campaign only when its block has ended, replacing a record with the same key or else appending.
 * The text members are scratch buffers that nearly every read overwrites, so their contents count
 * only until the next one.
 */
#include <utility>

#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "game/stdlib/stdlib_report.h"
#include "game/user/internal/user_statistics_read.h"
#include "game/user/internal/user_statistics_where.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace Game::xInternal {
namespace {

using Reader = xIo::xSdl::eReader;
using Record = CampaignStatistics::UnitRecord;

// Empty text gives the default tag, which is also what a record holds when the key is absent.
eTag TagOf(const string& text) { return text.empty() ? eTag() : eTag(text); }

// The caller lends the text buffer, and its previous contents are lost.
template <class Item>
void ReadTag(Item& it, eTag& tag, string& text)
{
    it >> text;
    tag = TagOf(text);
}

// A value below the floor, and NaN, becomes the floor.
template <class Item>
void ReadFloat(Item& it, float& value, float floor)
{
    it >> value;
    // The comparison is written this way round because it is false for NaN, which then takes the
    // floor too; testing value < floor would let NaN through. With a floor of 1, 0.5 becomes 1 and
    // 7 stays 7.
    value = value >= floor ? value : floor;
}

// Without a factory no class counts as known, so every inventory item is refused.
bool KnownItemClass(const string& className)
{
    return ItemFactory::instance && ItemFactory::instance->Find(className);
}

}  // namespace

// Only reports; leaving the data out is up to the caller. CampaignStatistics::Load uses it as
// well.
void StatisticsReader::Refuse(const string& text) { ReportError(kStatisticsLoad, text); }

bool StatisticsReader::Decode(const string& text, string& state)
{
    // The limit applies to the encoded text, before any decoding work. 65536 characters still
    // pass, and as Base64 turns four characters into three bytes that is at most 49152 bytes of
    // state. On refusal state is left as it was.
    if (text.size() > CampaignStatistics::kMaxStateText) {
        Refuse("A state text of " + std::to_string(text.size()) + " characters is past the limit of " +
               std::to_string(CampaignStatistics::kMaxStateText) + "; skipped");
        return false;
    }
    converter_.Base64Decode(text, state);
    return true;
}

// Keys that are absent leave their fields alone, which is why the campaign has to come in reset:
// otherwise a missing "completed" would keep the value of the slot's former campaign.
void StatisticsReader::Campaign(Reader& reader, Info& campaign)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("name"))
            it >> campaign.name;
        else if (it.IsKey("id")) {
            it >> text_;
            campaign.id.FromString(text_.c_str());
        } else if (it.IsKey("completed"))
            it >> campaign.completed;
        else if (it.IsKey("level"))
            Level(reader, campaign);
        else if (it.IsKey("lord"))
            Lord(reader, campaign);
        else if (it.IsKey("crown"))
            Crown(reader, campaign);
        else
            SkipItem(it);
    }
}

void StatisticsReader::Level(Reader& reader, Info& campaign)
{
    CampaignStatistics::LevelRecord level;
    // The key "hidden" counts by its presence alone; no value is read for it.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("name"))
            it >> level.name;
        else if (it.IsKey("last_complete_result"))
            it >> level.lastCompleteResult;
        else if (it.IsKey("hidden"))
            level.hidden = true;
        else
            SkipItem(it);
    }
    // The later block wins. "North" followed by "north" leaves one level, in the first one's
    // position but with the second one's spelling and result.
    if (CampaignStatistics::LevelRecord* found = campaign.FindLevel(level.name))
        *found = std::move(level);
    else
        campaign.levels.TryPushBack(std::move(level), kStatisticsLoad);
}

void StatisticsReader::Lord(Reader& reader, Info& campaign)
{
    // A block without a "version" key keeps version 0, and RestoreUnit then treats the lord like
    // one made in play.
    Record lord;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("version"))
            it >> lord.version;
        else if (it.IsKey("mission"))
            ReadTag(it, lord.mission, text_);
        else if (it.IsKey("unit_type"))
            ReadTag(it, lord.unitType, text_);
        else if (it.IsKey("unit_name_prefix"))
            it >> lord.unitNamePrefix;
        else if (it.IsKey("unit_name_name"))
            it >> lord.unitNameName;
        else if (it.IsKey("unit_name_surname"))
            it >> lord.unitNameSurname;
        else if (it.IsKey("unit_level")) {
            it >> lord.unitLevel;
            // A negative level becomes 0, the same floor StoreUnit applies.
            lord.unitLevel = lord.unitLevel < 0 ? 0 : lord.unitLevel;
        } else if (it.IsKey("exp"))
            ReadFloat(it, lord.exp, 0.0f);
        else if (it.IsKey("max_health"))
            ReadFloat(it, lord.maxHealth, 1.0f);
        else if (it.IsKey("max_mana"))
            ReadFloat(it, lord.maxMana, 0.0f);
        else if (it.IsKey("gold"))
            ReadFloat(it, lord.gold, 0.0f);
        else if (it.IsKey("action")) {
            eTag action;
            ReadTag(it, action, text_);
            lord.actions.TryPushBack(std::move(action), kStatisticsLoad);
        } else if (it.IsKey("rpgmodule")) {
            it >> text_;
            // A refused text leaves the module state empty, even if an earlier key had filled it.
            // RestoreUnit takes empty as nothing to load.
            if (!Decode(text_, lord.rpgModule))
                lord.rpgModule.clear();
        } else if (it.IsKey("inventory_item")) {
            // The class name comes first, then the encoded state. Two buffers are needed because
            // the class name is still used after the state has been read.
            it >> text_ >> second_;
            if (lord.items.full())
                ReportStackArrayOverflow(kStatisticsLoad, CampaignStatistics::kMaxItems, lord.items.size() + 1);
            else if (!KnownItemClass(text_))
                Refuse("Unknown inventory item class \"" + text_ + "\" of a lord; skipped");
            else {
                // The item joins the list only if its state was accepted, so no item is kept with
                // its class alone.
                CampaignStatistics::ItemRecord item;
                item.className = text_;
                if (Decode(second_, item.state))
                    lord.items.TryPushBack(std::move(item), kStatisticsLoad);
            }
        } else if (it.IsKey("agilityrnd") || it.IsKey("strengthrnd") || it.IsKey("staminarnd") ||
                   it.IsKey("intellectrnd") || it.IsKey("perk")) {
            // Keys of an earlier form: their whole block is passed over.
            it.Reader().SkipBlock(true);
        } else
            SkipItem(it);
    }
    // A lord read without its maximum health would come back dead.
    if (!(lord.maxHealth >= 1.0f))
        lord.maxHealth = 1.0f;
    // The search comes before the test for a full list, so a campaign with 28 lords still accepts
    // a second block for a mission it already has; only a new mission is refused.
    if (Record* found = campaign.FindLord(lord.mission))
        *found = std::move(lord);
    else if (campaign.lords.full())
        Refuse("Campaign \"" + campaign.name + "\" carries 28 lords already; the lord of \"" + lord.mission.str() +
               "\" is skipped");
    else
        campaign.lords.TryPushBack(std::move(lord), kStatisticsLoad);
}

void StatisticsReader::Crown(Reader& reader, Info& campaign)
{
    CampaignStatistics::CrownRecord crown;
    // Each "hide_in_mission" key adds one mission, so the list grows in file order.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("name"))
            ReadTag(it, crown.name, text_);
        else if (it.IsKey("hide_in_mission")) {
            eTag mission;
            ReadTag(it, mission, text_);
            crown.hideInMission.TryPushBack(std::move(mission), kStatisticsLoad);
        } else
            SkipItem(it);
    }
    // As with lords, a repeated name replaces the whole crown: its hidden missions are not joined
    // with those of the earlier block.
    if (CampaignStatistics::CrownRecord* found = campaign.FindCrown(crown.name))
        *found = std::move(crown);
    else
        campaign.crowns.TryPushBack(std::move(crown), kStatisticsLoad);
}

}  // namespace Game::xInternal
