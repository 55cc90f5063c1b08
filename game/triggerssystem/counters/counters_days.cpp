/*
 * Counts new-day events and tells a script whether enough of them have passed. HandleEvent raises
 * the count while the counter is started, and the atom's Eval compares that count with its
 * argument. The first evaluation with a usable argument starts the atom's own counter, so earlier
 * days are not included. A saved game holds only the days counted, and loading them starts the
 * counter again.
 */
#include "game/triggerssystem/counters/counters_days.h"

#include <memory>
#include <new>

#include "game/diplomacy/diplomacy_days_counter.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"
#include "scene/helper/helper_compiler.h"
#include "script/error_marker.h"
#include "script/load.h"

namespace Game {

DaysScriptCounter::DaysScriptCounter() { SetHandler(EVENT_NEW_DAY); }

void DaysScriptCounter::Load(xIo::xSdl::eReader& reader)
{
    // Must come before the read, since Start sets current to 0 and would wipe the loaded days.
    Start();
    current = reader.GetFloat();
}

void DaysScriptCounter::Store(xIo::xSdl::eWriter& writer) const { writer << current; }

void DaysScriptCounter::Start()
{
    ScriptCounter::Start();
    current = 0;
}

void DaysScriptCounter::Reset()
{
    started_ = false;
    current = 0;
}

void DaysScriptCounter::HandleParameters()
{
    HandleCount();
    xRix::Param("current", current);
}

void DaysScriptCounter::WriteScript(xHelper::eCompiler& compiler) const
{
    WriteOpening(compiler, "sc_days_counter");
    compiler << "}";
}

void DaysScriptCounter::HandleEvent(eEvent& event)
{
    // Days heard before the start are dropped, not made up for later.
    if (event == EVENT_NEW_DAY && IsStarted())
        current += 1;
}

xScript::eAtom* AtomDaysCounter::Make() { return new (std::nothrow) AtomDaysCounter; }

void AtomDaysCounter::Load(xIo::xSdl::eReader& reader)
{
    // The loaded expression becomes a child of the atom, which owns it from here on.
    Append(std::unique_ptr<xScript::eAtom>(xScript::LoadValue(reader)));
}

void AtomDaysCounter::SerializeAtom(xIo::xSdl::eWriter& writer)
{
    // Children first, then the counter's number; DeserializeAtom must read in the same order.
    eAtom::SerializeAtom(writer);
    counter_.Store(writer);
}

void AtomDaysCounter::DeserializeAtom(xIo::xSdl::eReader& reader)
{
    eAtom::DeserializeAtom(reader);
    counter_.Load(reader);
}

const xScript::eAtom* AtomDaysCounter::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                            const xRix::eValue* end, void*, void**) const
{
    // The error is set first, so a missing argument or one that does not convert to a number
    // leaves it as the result, with the counter not started.
    xScript::SetErr(result);
    float count = 0;
    if (begin == end || !ConvertArg(&count, *begin, ""))
        return nullptr;
    xRix::Pack(false, result);
    // Only the first time: Start would reset the days on each evaluation. After a load the counter
    // is already started, so its days are kept.
    if (!counter_.IsStarted())
        counter_.Start();
    // Set at each evaluation, so a changed argument moves the goal without restarting the count.
    counter_.count = count;
    // With a count of 2, the first evaluation gives 0 >= 2, false; after two new days 2 >= 2 is
    // true and stays so while the count is 2. A count of 0 is true at once.
    xRix::Pack(counter_.current >= count, result);
    return nullptr;
}

}  // namespace Game
