// The safety field's console commands.
#include "game/ai/ai_safety_console.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/console.h"
#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "io/folders.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game::SafetyConsole {
namespace {

// Two script atoms unpack their operands and pass them to Dump and PrintValue, which tests can
// also call directly. Both functions look up the current safety field at each call and hold
// nothing between calls. Failures are only printed on the console: an atom whose caller wants a
// result packs 0 whether or not the work was done.
constexpr xConsole::eMode kError = 3;
constexpr xConsole::eMode kPlain = 0;

// The operand of that number (from 1), else the fallback.
template <class T>
T Argument(const xScript::eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end, int number, T fallback)
{
    // ArgGet takes the operand's number as text, so number must stay within 1 to 3. A command with
    // a fourth operand needs a fourth entry here.
    static const char* const kNumbers[] = {"1", "2", "3"};
    // With one operand given, number 2 fails this test and the fallback is returned; begin[1]
    // would lie past the end. The fallback's type also selects the conversion, string() for text
    // and 0 for an int.
    if (end - begin >= number)
        xScript::ArgGet(&fallback, begin[number - 1], atom, kNumbers[number - 1]);
    return fallback;
}

class DumpAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // A missing file name arrives as "", for which DumpPath returns an empty path, so Dump
        // ends in "Can't write file".
        Dump(Argument(*this, begin, end, 1, string()), Argument(*this, begin, end, 2, string()));
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

class ValueAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Missing coordinates become 0, so a call with just a kingdom name prints cell (0, 0).
        PrintValue(Argument(*this, begin, end, 1, string()), Argument(*this, begin, end, 2, 0),
                   Argument(*this, begin, end, 3, 0));
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* MakeDumpCommand() { return new DumpAtom; }
xScript::eAtom* MakeValueCommand() { return new ValueAtom; }

// The ".." test looks anywhere in the name, so "a..b.txt" is refused as well. A refusal is an
// empty string, which callers must test before opening anything. No separator is put after
// ProfilePath(), so that path has to end with its own.
string DumpPath(const string& file)
{
    // Map scripts run console commands: the name may not leave the folder.
    if (file.empty() || file == "." || file.find("..") != string::npos || file.find('/') != string::npos ||
        file.find('\\') != string::npos)
        return string();
    return string(xIo::ProfilePath()) + "safety_dumps/" + file;
}

void Dump(const string& kingdom, const string& file)
{
    // The kingdom is looked up before any file is touched, so a mistyped name leaves an earlier
    // dump as it was.
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* found = kingdoms ? kingdoms->FindByName(kingdom) : nullptr;
    if (!found) {
        xConsole::eWriter(kError) << "Kingdom " << kingdom << " not found!" << xConsole::endl;
        return;
    }
    const string path = DumpPath(file);
    std::ofstream out;
    if (!path.empty()) {
        // With an error_code the call reports a failed directory creation there instead of
        // throwing. The code can be ignored because a missing folder then makes the open below
        // fail.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(static_cast<const std::string&>(path)).parent_path(), ignored);
        out.open(path, std::ios::out | std::ios::trunc);
    }
    // Catches both a refused name, for which the stream was never opened, and a failed open.
    if (!out.is_open()) {
        xConsole::eWriter(kError) << "Can't write file " << file << xConsole::endl;
        return;
    }
    // The file is already truncated here: without a field, or without a grid for the kingdom, it
    // stays empty.
    if (const SafetyField* field = SafetyField::Get())
        field->Dump(found->Descriptor(), out);
}

void PrintValue(const string& kingdom, int x, int y)
{
    const SafetyField* field = SafetyField::Get();
    if (!field)
        return;
    // Checked here although GetCellValue checks too: that one returns 0 outside the grid, which
    // would look like a real value. At 32 columns the message gives the range [0, 31].
    if (x < 0 || x >= field->Width()) {
        xConsole::eWriter(kError) << "Error : wrong width_index, it must be in range [0, "
                                  << std::to_string(field->Width() - 1) << "];" << xConsole::endl;
        return;
    }
    if (y < 0 || y >= field->Height()) {
        xConsole::eWriter(kError) << "Error : wrong height_index, it must be in range [0, "
                                  << std::to_string(field->Height() - 1) << "];" << xConsole::endl;
        return;
    }
    std::ostringstream text;
    // The name is turned straight into a descriptor without asking Kingdoms, so an unknown kingdom
    // prints 0 here, where Dump reports an error.
    text << field->GetCellValue(KingdomDescriptor(eTag(kingdom)), x, y);
    xConsole::eWriter(kPlain) << text.str() << xConsole::endl;
}

}  // namespace Game::SafetyConsole
