/*
 * Joins a place and a text into one line and gives it to the sink if one is set, otherwise to both
 * the error log and the console.
 */
#include "game/stdlib/stdlib_report.h"

#include "base/console.h"
#include "game/stdlib/stdlib_log.h"

namespace Game {

IReportSink::~IReportSink() = default;

namespace {

IReportSink* reportSink = nullptr;

} // namespace

void ReportError(const xDebug::eWhere& where, const char* text)
{
    // A null file or text counts as empty, so a null text at {"units", 120} gives "units(120) : ".
    const string line = string(where.file ? where.file : "") + "(" + std::to_string(where.line) + ") : " +
                        (text ? text : "");
    if (reportSink) {
        reportSink->Report(line);
        return;
    }
    StdLib::LogManager::StdErr() << line << std::endl;
    xConsole::eWriter(1) << line << xConsole::endl;
}

void ReportError(const xDebug::eWhere& where, const string& text)
{
    ReportError(where, text.c_str());
}

IReportSink* SetReportSink(IReportSink* sink)
{
    // The sink is borrowed, never deleted here, so it must stay alive until it is replaced.
    IReportSink* previous = reportSink;
    reportSink = sink;
    return previous;
}

} // namespace Game
