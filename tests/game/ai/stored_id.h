#pragma once
// An entity id as the stored blocks write it ("0x1a").
#include <cstdio>
#include <string>

inline std::string StoredId(unsigned id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", id);
    return text;
}
