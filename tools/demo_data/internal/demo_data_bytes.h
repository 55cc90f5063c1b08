#pragma once
// Little-endian words appended to a byte string, for the file forms the
// tool writes itself (the zip records, the splash bitmap).
#include <cstdint>
#include <string>

namespace DemoData::xInternal {

inline void Put16(std::string& out, uint32_t v)
{
    out.push_back(char(v & 0xff));
    out.push_back(char((v >> 8) & 0xff));
}

inline void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

}  // namespace DemoData::xInternal
