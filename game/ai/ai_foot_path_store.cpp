// A foot path handle's "footpath" block, its loader and the blocked report.
#include <iterator>

#include "base/console.h"
#include "base/text.h"
#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_placement.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_linear_path.h"

namespace Game::AI {
namespace {

// Saves a path handle's request and state as one keyed block, reads such a block back into a new
// handle, and reports on the console what blocks a unit's spot. Store and Load share the name
// tables, which turn enum values into words and back. Waypoints, locomotion, drift and the block
// counter are not written, so a loaded handle starts without them and is marked as not yet
// spawned. The handle key has to come first, since reading it creates the object the other keys
// fill.
constexpr xDebug::eWhere kNoHandleWhere{"AI/Chassis/FootPath", 1};
constexpr xConsole::eMode kReport = 0;

// The names as the tag cache keeps them.
constexpr const char* kActions[] = {"stop", "rotate", "move", "none"};
// Both tables are indexed by enum value, so their order must follow Action and Phase. The
// spellings are what the block contains, and changing one makes Load ignore the old word.
constexpr const char* kPhases[] = {"none", "begining", "work", "ending"};

template <size_t N>
const char* NameOf(const char* const (&table)[N], int32_t value)
{
    // The sign is tested before the cast. A value past the end, such as 4 for the four actions,
    // gives an empty name instead of reading outside the table.
    return value >= 0 && size_t(value) < N ? table[value] : "";
}

// The index of the name without regard to case, or -1.
template <size_t N>
int32_t IndexOf(const char* const (&table)[N], const string& name)
{
    for (size_t i = 0; i < N; ++i)
        if (EqualNoCase(name, table[i]))
            return int32_t(i);
    return -1;
}

// The conversion wraps modulo 2^32, so a word read as -1 becomes 0xFFFFFFFF with its top bits
// kept.
uint32_t ReadWord(xIo::xSdl::eReader& reader) { return uint32_t(reader.GetInt()); }

}  // namespace

void FootPath::Store(xIo::xSdl::eWriter& writer) const
{
    const xIo::xSdl::eWriter::eBlock block(writer, "footpath");
    writer["handle"] << uint32_t(id_);
    writer["flag"] << uint32_t(flags_);
    writer["state"] << uint32_t(state_);
    // The default of -1 is left out, and a freshly made handle has the same value when the key is
    // absent.
    if (attackDistance_ > -1.0f)
        writer["distance"] << attackDistance_;
    writer["destination"] << destination_.x << destination_.y;
    writer["lookat"] << lookAt_.x << lookAt_.y;
    writer["action"] << NameOf(kActions, activity_);
    writer["goal"] << NameOf(kActions, requested_);
    writer["anim"] << NameOf(kPhases, phase_);
}

std::unique_ptr<FootPath> FootPath::Load(xIo::xSdl::eReader& reader, const xPather::eProfile* profile)
{
    std::unique_ptr<FootPath> path;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("handle")) {
            // A second handle key in the block starts over: the new object replaces the first one
            // and whatever was read into it.
            path = std::make_unique<FootPath>(reader.GetInt(), profile);
            path->spawned_ = false;
            continue;
        }
        if (!path) {
            // The writer puts "handle" first: nothing to apply this to.
            ReportError(kNoHandleWhere, "footpath key before its handle");
            SkipItem(it);
            continue;
        }
        if (it.IsKey("flag")) {
            path->flags_ = ReadWord(reader);
        } else if (it.IsKey("state")) {
            path->state_ = ReadWord(reader);
        } else if (it.IsKey("distance")) {
            path->attackDistance_ = reader.GetFloat();
        } else if (it.IsKey("destination")) {
            // Two separate statements fix the reading order, x before y as Store writes them.
            path->destination_.x = reader.GetFloat();
            path->destination_.y = reader.GetFloat();
        } else if (it.IsKey("lookat")) {
            path->lookAt_.x = reader.GetFloat();
            path->lookAt_.y = reader.GetFloat();
        } else if (it.IsKey("action") || it.IsKey("goal")) {
            // An unknown word gives -1 and leaves the field at its default of STOP.
            const int32_t action = IndexOf(kActions, reader.GetString());
            if (action >= 0)
                (it.IsKey("action") ? path->activity_ : path->requested_) = Action(action);
        } else if (it.IsKey("anim")) {
            // The word "ending" has index 3 and is restored as WORK, as is "begining".
            const int32_t phase = IndexOf(kPhases, reader.GetString());
            // The steps know only NONE and WORK.
            if (phase >= 0)
                path->phase_ = phase == PHASE_NONE ? PHASE_NONE : WORK;
        } else {
            SkipItem(it);
        }
    }
    return path;
}

void FootPath::ShowBlockers(const xEntity::eEntity* entity, const xPather::eProfile* profile)
{
    if (!entity || !profile)
        return;
    const Vec2 at(entity->Position().x, entity->Position().y);
    const string raw = entity->RawId().Text();
    const unsigned actor = unsigned(entity->ActorId());
    xConsole::eWriter(kReport) << unsigned(eQuantImpl::current) << " I'm (" << raw << ") actorID (" << actor
                               << ") chassis reported=" << (IsPositionBlockedForProfile(profile, at) ? "1" : "0")
                               << xConsole::endl;
    const xPather::eHandle handle(profile);
    xPather::eBlockage blockage;
    // Start and end are the same point, so the cost is that of the spot the unit stands on, and
    // the call fills in what blocks it.
    const float cost = xPather::eLinearPath(handle, at, at).EvaluateCost(&blockage);
    // The second line needs both a blocking cost and a known kind of blockage; otherwise the
    // report ends after the first.
    if (cost < xPather::kBlocked || blockage.kind == xPather::eBlockage::BK_None)
        return;
    xConsole::eWriter line(kReport);
    line << "I'm (" << raw << ") actorID (" << actor << ") is stuck by (";
    if (blockage.kind == xPather::eBlockage::BK_Land) {
        line << "terrain)";
    } else {
        line << "obstacle";
        // An obstacle may come without an entity, and then only the word itself is printed.
        if (blockage.entity)
            line << " " << blockage.entity->RawId().Text() << " entityID (" << unsigned(blockage.entity->Id()) << ")";
    }
    line << ")" << xConsole::endl;
}

}  // namespace Game::AI
