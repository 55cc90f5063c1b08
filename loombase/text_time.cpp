// Calendar times as text, with the month names of the localised texts.
#include <cstdio>
#include <ctime>

#include "base/debug.h"
#include "base/format.h"
#include "loombase/text_local.h"

namespace {

constexpr const char* kSource = "text_local";
constexpr int kMonthsLine = 38;
constexpr xDebug::eWhere kNoCalendarTime{"text_local", 52};
constexpr size_t kMonths = 12;

// Read once from "time/month" and kept for the rest of the run.
strings monthNames;

strings SplitAtBlanks(const char* text)
{
    strings names;
    string word;
    for (const char* c = text;; ++c) {
        if (*c && *c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') {
            word += *c;
            continue;
        }
        if (!word.empty())
            names.push_back(std::move(word));
        word.clear();
        if (!*c)
            return names;
    }
}

// tm_year may be as large as an int goes.
long long Year(const std::tm& t) { return 1900LL + t.tm_year; }

// The classic form, with English names whatever the process's locale.
string ClassicForm(const std::tm& t)
{
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld", days[t.tm_wday % 7], months[t.tm_mon % 12],
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, Year(t));
    return text;
}

}  // namespace

string xText::TimeToString(const int64_t& time)
{
    if (monthNames.empty()) {
        if (const char* list = LocalString("time/month")) {
            strings names = SplitAtBlanks(list);
            if (names.size() != kMonths)
                xDebug::Error(kSource, kMonthsLine, "Must be 12 months in localization \"time/month\"");
            monthNames = std::move(names);
        }
    }
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm t{};
    // A time whose year passes an int has no local time: no date is made up
    // for it.
    if (!localtime_r(&seconds, &t)) {
        xDebug::Warning(0, kNoCalendarTime, format("Invalid time %1%") % time);
        return string();
    }
    if (monthNames.empty())
        return ClassicForm(t);
    return format(_LT("time/format")) % int64_t(Year(t)) % monthNames[size_t(t.tm_mon) % kMonths] % t.tm_mday %
           t.tm_hour % t.tm_min % t.tm_sec;
}
