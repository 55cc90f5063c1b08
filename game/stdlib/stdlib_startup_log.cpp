#include "game/stdlib/stdlib_startup_log.h"

#include <cstdio>
#include <ostream>

#include "base/hr_time.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_debug_trace.h"
#include "game/stdlib/stdlib_log.h"

namespace StdLib {
namespace {

constexpr char kChannel[] = "Startup";

void Write(const std::source_location& where, const char* indent, const string& text)
{
    // The function's name as the compiler signs it, cut to its last part.
    char qualified[256];
    const char* name = Debug::UnqualifiedName(Debug::QualifiedName(where.function_name(), qualified,
                                                                   static_cast<int>(sizeof(qualified))));
    LogManager::StdLog() << where.file_name() << "(" << where.line() << "):   [" << kChannel << "][" << name
                         << "()] " << indent << text << std::endl;
}

double SecondsBetween(uint64_t from, uint64_t to)
{
    return static_cast<double>(eHRTimeImpl::ToSecond(static_cast<int64_t>(to - from)));
}

} // namespace

void StartupLog::Line(const string& text, std::source_location where)
{
    Write(where, Debug::GetIndent(), text);
}

void StartupLog::FlatLine(const string& text, std::source_location where)
{
    Write(where, "", text);
}

string StartupLog::Seconds(double seconds)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", 4, seconds);
    return text;
}

StartupLog::StartupLog(const char* name, std::source_location where)
    : name_(name), start_(eHRTimeImpl::Current()), last_(start_)
{
    Line(string(">>>> ") + name_ + " starting...", where);
    Debug::IncIndent();
}

StartupLog::~StartupLog()
{
    if (open_)
        End();
}

void StartupLog::Step(const char* label, std::source_location where)
{
    const uint64_t now = eHRTimeImpl::Current();
    Line(string(">> ") + label + " started in " + Seconds(SecondsBetween(last_, now)) + " s", where);
    last_ = now;
}

void StartupLog::End(std::source_location where)
{
    open_ = false;
    Debug::DecIndent();
    Line(string(">>>> ") + name_ + " started in " + Seconds(SecondsBetween(start_, eHRTimeImpl::Current())) + " s",
         where);
}

} // namespace StdLib
