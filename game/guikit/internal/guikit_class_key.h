#pragma once
// The key of a component class: its name with ASCII letters upper-cased.
#include "base/string.h"

namespace GUI::Internal {

inline string ClassKey(const string& name)
{
    string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

}  // namespace GUI::Internal
