// The diplomacy's dump command.
#include "game/diplomacy/diplomacy_console.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/stdlib/stdlib_report.h"
#include "io/folders.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game::DiplomacyConsole {
namespace {

// "vhDumpDiplomacy" (file name).
class DumpAtom : public xScript::eStandaloneAtom {
public:
    // Runs the dump command: Eval passes its optional argument to Dump, which has DumpPath turn it
    // into a profile path and then streams the scene's HTML table there. With no argument the name
    // stays empty, DumpPath refuses it and Dump reports the error; the command's result is 0
    // either way.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        string file;
        if (begin != end)
            xScript::ArgGet(&file, *begin, *this, "1");
        Dump(file);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* MakeDumpCommand() { return new DumpAtom; }

string DumpPath(const string& file)
{
    // Two dots are refused anywhere in the name, so "a..b.html" fails just as ".." does.
    if (file.empty() || file == "." || file.find("..") != string::npos || file.find('/') != string::npos ||
        file.find('\\') != string::npos)
        return string();
    return string(xIo::ProfilePath()) + file;
}

void Dump(const string& file)
{
    const string path = DumpPath(file);
    std::ofstream out;
    if (!path.empty()) {
        // A profile folder not made yet is made now.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(static_cast<const std::string&>(path)).parent_path(),
                                            ignored);
        out.open(path, std::ios::out | std::ios::trunc);
    }
    // A refused name never opens the stream, so it ends in the same report as a file that could
    // not be created.
    if (!out.is_open()) {
        ReportError(kDumpWhere, "Can't create stream " + file);
        return;
    }
    if (const Diplomacy* diplomacy = Diplomacy::Get())
        diplomacy->DumpHtml(out);
}

}  // namespace Game::DiplomacyConsole
