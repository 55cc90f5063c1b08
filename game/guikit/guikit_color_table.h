#pragma once
// Named colours: a colours file maps names (stored lower case, found in
// any case) to 32-bit values; a hexadecimal literal may stand wherever a
// name is expected. -2 means no colour in every answer.
//
//     Dwcolors::ColorTable::Create(platform.commonPath + "colors.xml", &provider);
//     int32_t red = Dwcolors::ColorTable::Instance().GetColor("Red");      // by name
//     int32_t lit = Dwcolors::ColorTable::Instance().GetColor("0xFF00FF00"); // a literal
//     Dwcolors::ColorTable::Destroy();
#include <cstdint>
#include <map>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {
class IFileStreamProvider;
}

namespace Dwcolors {

constexpr int32_t kNoColor = -2;

class GAME_API ColorTable {
public:
    // Makes the table and loads the file; a second table fails its assertion.
    static void Create(const string& fileName, GUI::IFileStreamProvider* provider);
    // The table; without one the assertion fails.
    static ColorTable& Instance();
    // Destroys the table when there is one.
    static void Destroy();
    // Whether a table exists.
    static bool Exists();

    ColorTable(GUI::IFileStreamProvider* provider) : provider_(provider) {}

    // Adds the file's names that are new (the first entry of a name wins);
    // nothing for the file loaded last unless forced. False, reported and
    // the table kept, when the file cannot be read.
    bool Load(const string& fileName, bool force);
    // The colour of the name in any case, else the name read as a literal.
    int32_t GetColor(const string& name) const;
    // Hexadecimal with or without "0x", at least 4 characters; -2 otherwise.
    static int32_t ParseColor(const string& text);
    bool ContainsValue(int32_t value) const;
    // The first name in name order holding the value, or "".
    string GetNameByValue(int32_t value) const;
    // Lower-case hexadecimal without prefix or leading zeros (-1: ffffffff).
    static string ToHexString(int32_t value);

private:
    std::map<string, int32_t> colors_;  // lower-case names
    string fileName_;
    GUI::IFileStreamProvider* provider_;
};

}  // namespace Dwcolors
