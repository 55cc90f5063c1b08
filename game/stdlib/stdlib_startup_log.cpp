/*
 * Writes start-up lines to the std log and times groups of steps. A group reads the counter when
 * it is built, logs its opening line and raises the debug indent; a step is measured from the mark
 * before it, the end from the group's start. The indent belongs to Debug, not to the group, so
 * nested groups have to end in reverse order for their lines to match up.
 */
#include "game/stdlib/stdlib_startup_log.h"

#include <cstdio>
#include <ostream>

#include "game/stdlib/stdlib_debug_trace.h"
#include "game/stdlib/stdlib_log.h"
#include "platform/clock.h"

namespace StdLib {
namespace {

constexpr char kChannel[] = "Startup";

void Write(const LogPlace& where, const char* indent, const string& text)
{
    LogManager::StdLog() << where.file << "(" << where.line << "):   [" << kChannel << "][" << where.function
                         << "()] " << indent << text << std::endl;
}

// The marks read the performance counter: its rate is known from the
// start, where the engine's tick rate is measured only once the start-up's
// modules are made.
uint64_t Mark()
{
    return static_cast<uint64_t>(xPlatform::PerformanceCounter());
}

double SecondsBetween(uint64_t from, uint64_t to)
{
    // The difference is made signed first, so marks in the wrong order give a small negative time,
    // not a huge one. At 10000000 ticks a second, 123000 ticks are 0.0123 s.
    return static_cast<double>(static_cast<int64_t>(to - from)) / static_cast<double>(xPlatform::PerformanceFrequency());
}

} // namespace

void StartupLog::Line(const string& text, LogPlace where)
{
    Write(where, Debug::GetIndent(), text);
}

void StartupLog::FlatLine(const string& text, LogPlace where)
{
    Write(where, "", text);
}

string StartupLog::Seconds(double seconds)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", 4, seconds);
    return text;
}

// The name is kept as a pointer and must outlive the group. last_ copies start_, so start_ has to
// stay declared before it.
StartupLog::StartupLog(const char* name, LogPlace where)
    : name_(name), start_(Mark()), last_(start_)
{
    Line(string(">>>> ") + name_ + " starting...", where);
    Debug::IncIndent();
}

StartupLog::~StartupLog()
{
    // The place defaults to this call, so the closing line names the destructor as its function.
    if (open_)
        End();
}

void StartupLog::Step(const char* label, LogPlace where)
{
    const uint64_t now = Mark();
    Line(string(">> ") + label + " started in " + Seconds(SecondsBetween(last_, now)) + " s", where);
    // The mark was read before the line was written, so the time spent logging counts towards the
    // next step.
    last_ = now;
}

void StartupLog::End(LogPlace where) { End(name_, where); }

void StartupLog::End(const char* label, LogPlace where)
{
    // This flag holds back only the destructor; a second call to End would lower the indent again.
    open_ = false;
    Debug::DecIndent();
    Line(string(">>>> ") + label + " started in " + Seconds(SecondsBetween(start_, Mark())) + " s",
         where);
}

} // namespace StdLib
