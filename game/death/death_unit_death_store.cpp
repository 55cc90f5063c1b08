// A unit's death through reflection, and its stored form.
#include <utility>

#include "base/debug.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/call.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

// Shows and edits the death through reflection, and stores, copies and loads it. LoadIt() reads
// both a definition, with its grave name and phase times, and a stored death; MakeInstance()
// copies the definition's values into a unit's death, and Store() adds only the running state. A
// loaded phase is set without SetPhase(), so the work of entering it is not repeated: the quants,
// turned on at the closing of the block, carry it on.
constexpr const char* kSource = "Death/Deaths/UnitDeath";
constexpr xDebug::eWhere kGraveNotFound{kSource, 136};
constexpr xDebug::eWhere kInvalidTime{kSource, 164};
constexpr xDebug::eWhere kNoGraveEntity{kSource, 705};

// The cast holds only while the current request is a call, so ask for this only after PopForCall()
// has succeeded.
xRix::eValue* CallResult()
{
    return static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result;
}

}  // namespace

void UnitDeath::RIX_Handle()
{
    Death::RIX_Handle();
    const string phase = PhaseName(phase_);
    xRix::Param("Phase", phase);
    if (phase_ != DP_UnitAlive) {
        // Passed as const: the name can be changed only while the unit is alive, since a dead
        // unit's phases depend on it.
        xRix::Param("Grave", std::as_const(graveName_));
    } else {
        // Edited as a copy, so a name without an entity leaves the old one in force. An empty name
        // is accepted and means no grave.
        string grave = graveName_;
        if (xRix::Param("Grave", grave) & xRix::eServeChanged) {
            if (!grave.empty() && !xEntity::xRaw::eId(grave.c_str()).Entity())
                xDebug::Warning(0, kGraveNotFound, "Not found grave \"" + grave + "\".");
            else
                graveName_ = grave;
        }
    }
    if (xRix::SublevelBegin("Times")) {
        static const string infinity = "infinity";
        for (int p = 0; p < kPhases; ++p) {
            // These three phases end by an event or not at all, never by a timer, so they show a
            // fixed text instead of a time.
            if (p == DP_UnitDie || p == DP_UnitAlive || p == DP_Soul) {
                xRix::Param(PhaseName(p), infinity);
                continue;
            }
            float time = times_[size_t(p)];
            if (xRix::Param(PhaseName(p), time) & xRix::eServeChanged) {
                // Also a copy: a negative time is reported and dropped, and the next request shows
                // the old one again. A phase already running keeps the timer it was started with.
                if (time >= 0.0f)
                    times_[size_t(p)] = time;
                else
                    xDebug::Warning(0, kInvalidTime, "Invalid time, uses: (time >= 0.0f sec).");
            }
        }
        xRix::SublevelEnd();
    }
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("do resurect", &typeid(string), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall:
        if (call.PopForCall()) {
            string result = "resurrect failed";
            if (CanResurrect()) {
                // Enters the phase directly, so unlike Resurrect(false) it assigns no owner
                // building.
                SetPhase(DP_UnitResurrection);
                result = "ok";
            }
            if (xRix::eValue* value = CallResult())
                xRix::Pack(result, value);
        }
        break;
    default:
        break;
    }
}

void UnitDeath::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    Death::Store(writer, prototype);
    writer["phase"] << phase_;
    writer["phase_timer"] << phaseTimer_.Left();
    // A living unit has visibilities 1 and 0 and no grave, which are the starting values. During a
    // resurrection the flag is still clear, so everything below is written.
    if (IsAlive())
        return;
    writer["unit_visibility"] << unitVisibility_;
    writer["grave_visibility"] << graveVisibility_;
    if (xEntity::eEntity* grave = grave_.Get()) {
        xIo::xSdl::eWriter::eBlock block(writer, "grave");
        xEntity::Store(grave, writer);
    }
}

void UnitDeath::MakeInstance(const eResource* prototype, unsigned long key)
{
    Death::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const UnitDeath*>(prototype);
    // A prototype of another kind of death gives only what the base copies.
    if (!source)
        return;
    times_ = source->times_;
    phase_ = source->phase_;
    phaseTimer_ = source->phaseTimer_;
    // The opacities last shown are not copied. They start at 1 for the unit, so a copied
    // visibility of 0.4 differs and is written by the next ApplyOpacity().
    unitVisibility_ = source->unitVisibility_;
    graveVisibility_ = source->graveVisibility_;
    graveName_ = source->graveName_;
    grave_ = source->grave_.Get();
}

void UnitDeath::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        // The loaded phase takes its quants again.
        Utility::SetQuantNotify(this, true);
        Death::LoadIt(item);
    } else if (item.IsKey("phase")) {
        item >> phase_;
    } else if (item.IsKey("phase_timer")) {
        float left = -1.0f;
        item >> left;
        // Takes the remaining time that Store() wrote, so the phase goes on from where it stood.
        phaseTimer_.FromLeft(left);
    } else if (item.IsKey("unit_visibility")) {
        item >> unitVisibility_;
    } else if (item.IsKey("grave")) {
        // Stored in the second pass: the grave, stored before, is there. An
        // id outside the 16 bits finds nothing.
        int id = -1;
        item >> id;
        // The range is tested before the cast, which would turn 65541 into 5 and link a strange
        // entity. 65535 is refused as well.
        xEntity::eEntity* grave =
            id >= 0 && id < 0xFFFF ? xEntity::Find(xEntity::eEntityId(static_cast<uint16_t>(id))) : nullptr;
        grave_ = grave;
        if (!grave)
            ReportError(kNoGraveEntity, "Grave entity not found!");
    } else if (item.IsKey("grave_name")) {
        item >> graveName_;
    } else if (item.IsKey("grave_visibility")) {
        item >> graveVisibility_;
    } else if (item.IsKey("long_phases")) {
        // Pairs of name and seconds, until something other than a string follows: "grave_alive" 60
        // sets times_[4] to 60. The time of an unknown name is read too, so the next pair starts
        // in the right place.
        while (item.Reader().Test(xIo::xSdl::lexString)) {
            string name;
            float time = 0.0f;
            item.Reader() >> name >> time;
            const int phase = PhaseOf(name);
            if (phase >= 0)
                times_[size_t(phase)] = time;
        }
    } else if (item.IsKey("timer") || item.IsKey("sectime") || item.IsKey("visibility")) {
        // Skipped whole, so these keys do not reach the base.
        item.Reader().SkipBlock(true);
    } else {
        Death::LoadIt(item);
    }
}

}  // namespace Game
