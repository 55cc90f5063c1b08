#pragma once
// Matches a text against a pattern with numbered fields and extracts them.
#include <vector>

#include "base/base_api.h"
#include "base/convert.h"
#include "base/string.h"

// The pattern's fields are written "%1%", "%2%", ... in ascending order;
// "%%" matches one '%'. A field runs up to the first occurrence in the text
// of the pattern character that follows it; a field that ends the pattern
// takes the rest of the text. The match stops at the first difference and
// keeps the fields found so far.
//
//     int n = 0;
//     scan("point12", "point%1%") >> n;  // n == 12
//
// The text is not copied: it must outlive the scan.
class BASE_API scan {
public:
    scan(const char* text, const char* pattern);
    scan(const string& text, const char* pattern);

    // Extracts the next field into a value with _FromString. A field that
    // was not found leaves the value untouched; either way the next
    // extraction reads the following field.
    template <class T>
    scan& operator>>(T& value)
    {
        string text;
        if (Take(text))
            _FromString(&value, text.c_str());
        return *this;
    }
    scan& operator>>(string& value)
    {
        Take(value);
        return *this;
    }

    // How many fields were extracted successfully.
    int Passed() const { return passed_; }

private:
    struct eField {
        int number;
        const char* begin;
        const char* end;
    };

    void Match(const char* text, const char* pattern);
    void Record(int number, const char* begin, const char* end);
    void DropAbove(int number);
    // Moves to the next field; true (and its text) when it was found.
    bool Take(string& text);

    int next_ = 0;
    int passed_ = 0;
    std::vector<eField> fields_;  // the fields found, by ascending number
};
