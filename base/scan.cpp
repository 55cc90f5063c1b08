/*
 * Matches while constructing and extracts later. Match walks text and pattern side by side and
 * records each field as a pair of pointers into the text, so nothing is copied until Take assigns
 * a field to a string. An early return from Match leaves the recorded fields in place, which is
 * how a partial match still yields its first fields.
 */
#include "base/scan.h"

#include <climits>
#include <cstring>

scan::scan(const char* text, const char* pattern) { Match(text, pattern); }

scan::scan(const string& text, const char* pattern) { Match(text.c_str(), pattern); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "<digits>%" at p into number; returns the position after the '%',
// or null when there is no such field number (no digits, no closing '%',
// zero or out of range).
const char* FieldNumber(const char* p, int& number)
{
    long long value = 0;
    const char* start = p;
    for (; IsDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        // Checked after each digit, so value stays far below the limit of long long and the cast
        // to int cannot overflow.
        if (value > INT_MAX)
            return nullptr;
    }
    if (p == start || *p != '%' || value == 0)
        return nullptr;
    number = static_cast<int>(value);
    return p + 1;
}

}  // namespace

void scan::Match(const char* t, const char* p)
{
    if (!t || !p)
        return;
    while (*p && *t) {
        if (*p != '%') {
            if (*p != *t)
                return;
            ++p;
            ++t;
            continue;
        }
        if (p[1] == '%') {
            if (*t != '%')
                return;
            p += 2;
            ++t;
            continue;
        }
        int number = 0;
        const char* after = FieldNumber(p + 1, number);
        if (!after)
            return;
        // Keeps the numbers ascending: after fields 1 and 3, a field 2 removes 3, even when its
        // own delimiter is then missing.
        DropAbove(number);
        if (!*after) {
            Record(number, t, t + std::strlen(t));
            return;
        }
        // With text "a-b" and pattern "%1%-%2%", field 1 is "a"; the dash is consumed and field 2
        // takes "b".
        const char* delimiter = std::strchr(t, *after);
        if (!delimiter)
            return;
        Record(number, t, delimiter);
        t = delimiter + 1;
        p = after + 1;
    }
}

void scan::DropAbove(int number)
{
    while (!fields_.empty() && fields_.back().number > number)
        fields_.pop_back();
}

void scan::Record(int number, const char* begin, const char* end)
{
    if (!fields_.empty() && fields_.back().number == number)
        fields_.back() = {number, begin, end};
    else
        fields_.push_back({number, begin, end});
}

bool scan::Take(string& text)
{
    const int number = ++next_;
    for (const eField& field : fields_) {
        if (field.number == number) {
            ++passed_;
            text.assign(field.begin, field.end);
            return true;
        }
    }
    return false;
}
