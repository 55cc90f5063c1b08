#pragma once
// The engine's text value and list of texts.
#include <string>
#include <utility>
#include <vector>

#include "base/base_api.h"

// A thin class over the standard string: same storage and operations.
// Every construction and assignment from a null character pointer gives the
// empty text.
class string : public std::string {
public:
    using std::string::string;

    string() = default;
    string(const char* text) : std::string(text ? text : "") {}
    string(const std::string& text) : std::string(text) {}
    string(std::string&& text) noexcept : std::string(std::move(text)) {}
    string(const string&) = default;
    string(string&&) noexcept = default;

    string& operator=(const string&) = default;
    string& operator=(string&&) noexcept = default;
    string& operator=(const char* text)
    {
        std::string::operator=(text ? text : "");
        return *this;
    }
    string& operator=(const std::string& text)
    {
        std::string::operator=(text);
        return *this;
    }
    string& operator=(std::string&& text) noexcept
    {
        std::string::operator=(std::move(text));
        return *this;
    }
    string& operator=(char c)
    {
        std::string::operator=(c);
        return *this;
    }
};

// An ordered list of texts.
using strings = std::vector<string>;

template <>
struct std::hash<string> : std::hash<std::string> {};
