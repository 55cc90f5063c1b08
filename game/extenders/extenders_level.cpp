// The level extender: thresholds, the level-up, rewards and its stored form.
#include "game/extenders/extenders_level.h"

#include <algorithm>
#include <cmath>

#include "base/event.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_unit_decour.h"
#include "game/utility/utility_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Tracks a unit's level and the experience towards the next one, and hands out the equipment tied
// to levels. AddExperience feeds LevelUp, which climbs the threshold table points_ and announces
// the final level through Reached; OnNotify answers that notification with ApplyRewards and the
// effects. SetLevel skips the thresholds and applies the rewards itself. Both ways share
// lastRewarded_, the highest level already paid out, which keeps a level's equipment from being
// attached twice. Loading takes the fields one by one and checks them against each other only when
// the block closes.
constexpr xDebug::eWhere kInvalidExperience{"EntityExtenders/Level", 159};
constexpr xDebug::eWhere kLevelAboveMax{"EntityExtenders/Level", 369};

const eTag& LevelUpEffect()
{
    static const eTag tag("hero_levelup");
    return tag;
}
const eTag& HeadPoint()
{
    static const eTag tag("head_fx_point");
    return tag;
}
const eTag& LevelUpReply()
{
    static const eTag tag("level_up");
    return tag;
}

}  // namespace

Level::Level() = default;

int Level::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

Level* Level::FromEntity(const xEntity::eEntity* entity) { return Extender<Level>(entity); }

int Level::LevelOf(const xEntity::eEntity* entity)
{
    const Level* level = FromEntity(entity);
    return level ? level->currentLevel_ : -1;
}

// Twice the square of level + 4, plus 50: level 2 costs 2 * 36 + 50 = 122 points, level 3 costs
// 148 and level 4 costs 178.
float Level::PointsForLevel(int level)
{
    const float base = static_cast<float>(level + 4);
    return 2.0f * base * base + 50.0f;
}

// Entries 0 and 1 hold 0, since no experience leads to them; an index outside the table also gives
// 0 instead of reading past it.
float Level::Points(int level) const { return level >= 0 && level < pointsCount_ ? points_[level] : 0.0f; }

double Level::ProgressPercent() const
{
    // At the top, Points(currentLevel_ + 1) is 0, so this return also keeps the division below
    // from dividing by zero. At level 1 of 10, 61 points give 61 / 122 * 100 = 50.
    if (currentLevel_ >= maxLevel_)
        return 0.0;
    return static_cast<double>(experience_) / static_cast<double>(Points(currentLevel_ + 1)) * 100.0;
}

void Level::SetMaxLevel(int max)
{
    if (locked_ || max < 1 || max > kMaxLevel)
        return;
    maxLevel_ = max;
    for (int entry = pointsCount_; entry <= max; ++entry)
        points_[entry] = 0.0f;
    // Index 0 counts too: a maximum of 10 makes 11 entries, 0 to 10.
    pointsCount_ = max + 1;
    for (int entry = 2; entry <= max; ++entry)
        points_[entry] = PointsForLevel(entry);
}

void Level::AddExperience(float amount)
{
    // A NaN sum would compare false against each threshold, so LevelUp would climb straight to the
    // top.
    if (locked_ || currentLevel_ >= maxLevel_ || std::isnan(amount))
        return;
    experience_ += amount;
    LevelUp();
}

void Level::Reached()
{
    // The event carries a pointer to the local pair, which is valid only until this method
    // returns.
    NC_LevelChanged(currentLevel_, true).Send(Owner());
    const eEntityNumber reached(Owner(), currentLevel_);
    eEvent(EVENT_LEVEL_REACHED, &reached).Send();
}

// Each pass pays for one level out of experience_. With 300 points at level 1 of 10, 122 go to
// level 2 and 148 of the remaining 178 to level 3; the last 30 are below the 178 for level 4, so
// Reached runs once, for level 3.
void Level::LevelUp()
{
    while (!locked_ && currentLevel_ < maxLevel_) {
        const int from = currentLevel_;
        // Taken only on the first pass, when nothing was gained; later passes have already been
        // tested at the end of the loop, which is where the announcement is made.
        if (experience_ < points_[from + 1])
            return;
        currentLevel_ = from + 1;
        if (currentLevel_ == maxLevel_) {
            // Listeners are told while experience_ still holds the full amount; the surplus is
            // dropped afterwards, as there is no next level to count towards.
            Reached();
            experience_ = 0.0f;
            return;
        }
        experience_ -= points_[from + 1];
        // The index stays within the table, because the top level has already returned above.
        if (experience_ < points_[from + 2]) {
            Reached();
            return;
        }
    }
}

void Level::SetLevel(int level)
{
    // Both ends are excluded: with a maximum of 10, levels 2 to 9 are accepted.
    if (locked_ || level <= 1 || level >= maxLevel_)
        return;
    currentLevel_ = level;
    experience_ = 0.0f;
    // Rewards come before the notification, so when OnNotify calls ApplyRewards again,
    // lastRewarded_ already equals the level and nothing is attached twice.
    ApplyRewards();
    NC_LevelChanged(level, false).Send(Owner());
}

void Level::SetLevelOf(Level* level, int value)
{
    if (level)
        level->SetLevel(value);
}

void Level::ApplyRewards()
{
    xEntity::eEntity* owner = Owner();
    // Without an owner the mark stays where it is, so the rewards remain due.
    if (!owner)
        return;
    // The unit type is the skeleton origin of the prototype, or of the owner itself when it has
    // none.
    const xEntity::eEntity* prototype = owner->RawId().Entity();
    const eTag type((prototype ? prototype : owner)->SkeletonOrigin().Text());
    if (const UnitDecour::UnitRecord* decour = UnitDecour::FindUnit(type)) {
        ItemsAttachment* items = Extender<ItemsAttachment>(owner);
        // Pays the levels above lastRewarded_ up to and including the current one: going from 2 to
        // 4 attaches the entries of 3 and 4.
        for (const UnitDecour::Upgrade& entry : decour->upgrades)
            if (items && lastRewarded_ < entry.level && entry.level <= currentLevel_)
                items->Attach(xEntity::xRaw::eId(entry.name), entry.attachPoint, false);
        if (EntityNationality* nationality = Extender<EntityNationality>(owner))
            nationality->RegisterInKingdom();
    }
    // The mark moves even when the type has no record or the owner no attachment extender.
    lastRewarded_ = currentLevel_;
}

void Level::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<NC_LevelChanged>()) {
        ApplyRewards();
        if (static_cast<const NC_LevelChanged&>(notify).withEffects) {
            Utility::SpawnAttachedEntity(Owner(), HeadPoint(), xEntity::xRaw::eId(LevelUpEffect().str()), true, false);
            Sound::AskManager::PlayAsk(Owner(), LevelUpReply());
        }
    } else if (Notify<xEntity::NC_Spawn>()) {
        // A new unit has lastRewarded_ 0 and level 1, so spawning gives it the entries of level 1.
        ApplyRewards();
    }
}

void Level::RIX_Handle()
{
    xRix::Param("max", std::as_const(maxLevel_));
    xRix::Param("current", std::as_const(currentLevel_));
    xRix::Param("experience", std::as_const(experience_));
    if (xRix::SublevelBegin("Levels points")) {
        for (int entry = 2; entry <= maxLevel_; ++entry)
            xRix::Param(std::to_string(entry).c_str(), std::as_const(points_[entry]));
        xRix::SublevelEnd();
    }
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("AddExperience", &typeid(void), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        float experience = 0.0f;
        xRix::Param("experience", experience);
        if (call.PopForCall()) {
            // NaN fails this comparison too and ends in the warning.
            if (experience >= 0.0f)
                AddExperience(experience);
            else
                xDebug::Warning(0, kInvalidExperience, "Invalid experiens, uses: (experience >= 0.0f)");
        }
        break;
    }
    default:
        break;
    }
    eExtender::RIX_Handle();
}

void Level::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto* base = dynamic_cast<const Level*>(prototype);
    // A value equal to the prototype's is left out; without a Level prototype both are written.
    if (!base || currentLevel_ != base->currentLevel_)
        writer["currentlevel"] << currentLevel_;
    if (!base || experience_ != base->experience_)
        writer["currentexperience"] << experience_;
    // The key is written without a value, because LoadIt takes its mere presence as the lock.
    if (locked_)
        writer["locked"];
    writer["lastlevelupdatedview"] << lastRewarded_;
}

void Level::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Level*>(prototype);
    if (!source)
        return;
    maxLevel_ = source->maxLevel_;
    currentLevel_ = source->currentLevel_;
    lastRewarded_ = source->lastRewarded_;
    // The table and its count must be copied together, as Points trusts the count as its bound.
    points_ = source->points_;
    pointsCount_ = source->pointsCount_;
    experience_ = source->experience_;
    locked_ = source->locked_;
}

void Level::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    const uint8_t flags = item.Flags();
    if (flags & xIo::xSdl::eReaderIterator::closing) {
        // A level past the top would read past the thresholds: it is
        // reported and brought into 1 to the top.
        if (currentLevel_ > maxLevel_ || currentLevel_ < 1) {
            if (currentLevel_ > maxLevel_)
                ReportError(kLevelAboveMax, "Invalid: currentLevel > maxLevel.");
            // With a maximum of 10, a stored 15 becomes 10 and a stored 0 becomes 1. SetMaxLevel
            // never lets the maximum fall below 1, so the clamp's bounds stay in order.
            currentLevel_ = std::clamp(currentLevel_, 1, maxLevel_);
        }
        if (!std::isfinite(experience_))
            experience_ = 0.0f;
        eExtender::LoadIt(item);
        return;
    }
    float number = 0.0f;
    if (item.IsKey("maxlevel")) {
        item >> number;
        // The range is tested before the cast, which also rejects NaN; 12.7 becomes 12.
        if (number >= 1.0f && number <= static_cast<float>(kMaxLevel))
            SetMaxLevel(static_cast<int>(number));
    } else if (item.IsKey("currentlevel")) {
        item >> currentLevel_;
    } else if (item.IsKey("currentexperience") || item.IsKey("currentexperiens")) {
        item >> experience_;
    } else if (item.IsKey("lastlevelupdatedview")) {
        item >> lastRewarded_;
    } else if (item.IsKey("locked")) {
        // From here SetMaxLevel does nothing, so a "maxlevel" key only counts when it comes before
        // this one.
        locked_ = true;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
