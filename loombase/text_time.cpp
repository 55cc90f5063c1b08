// Calendar times as text, with the month names of the localised texts.
#include <ctime>

#include "base/debug.h"
#include "base/format.h"
#include "loombase/text_local.h"

namespace {

constexpr const char* kSource = "text_local";
constexpr int kMonthsLine = 38;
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

// The classic form, with English names whatever the process's locale.
string ClassicForm(const std::tm& t)
{
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", days[t.tm_wday % 7], months[t.tm_mon % 12],
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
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
    localtime_r(&seconds, &t);
    if (monthNames.empty())
        return ClassicForm(t);
    return format(_LT("time/format")) % (1900 + t.tm_year) % monthNames[size_t(t.tm_mon) % kMonths] % t.tm_mday %
           t.tm_hour % t.tm_min % t.tm_sec;
}
