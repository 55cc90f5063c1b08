// The command line as named options, read once from the process's
// arguments.
#include <cstring>

#include "app/app_info.h"
#include "app/internal/command_line.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/string_parser.h"
#include "platform/process_info.h"

namespace xApp {

namespace {

// Each constant takes its own __LINE__, so the two must stay on separate lines for their warnings
// to report different places.
constexpr xDebug::eWhere kBadArgIndex{"app_command_line", __LINE__};
constexpr xDebug::eWhere kBadArgNameIndex{"app_command_line", __LINE__};

// Read on first use; kept until the process ends.
std::vector<xInternal::eCmdOption>& Options()
{
    // A local static is filled at the first call, so the list is ready even for a caller that runs
    // during static initialisation. It is returned by non-const reference because UseCommandLine
    // assigns to it.
    static std::vector<xInternal::eCmdOption> options = xInternal::ParseCommandLine(xPlatform::CommandLine());
    return options;
}

// The option at the index, or null after the warning.
const xInternal::eCmdOption* At(int index, const xDebug::eWhere& where, const char* message)
{
    const std::vector<xInternal::eCmdOption>& options = Options();
    // Valid indexes run from 0 to size - 1: with two options, both -1 and 2 warn and give null.
    if (index < 0 || static_cast<size_t>(index) >= options.size()) {
        xDebug::Warning(0, where, format(message) % index);
        return nullptr;
    }
    return &options[static_cast<size_t>(index)];
}

// The text after the program name.
string Arguments(const string& line)
{
    if (line.size() >= 2 && line[0] == '"') {
        size_t close = line.find('"', 1);
        if (close == string::npos)
            return line;
        // A quoted program path may hold blanks: "/opt/my game/app" -map test yields -map test.
        size_t start = line.find_first_not_of(' ', close + 1);
        return start == string::npos ? string() : line.substr(start);
    }
    size_t blank = line.find(' ');
    return blank == string::npos ? string() : line.substr(blank + 1);
}

}  // namespace

namespace xInternal {

std::vector<eCmdOption> ParseCommandLine(const string& line)
{
    std::vector<eCmdOption> options;
    // True only between an option and the token after it. For -map test extra -fast the result is
    // map with "test" and fast with "", while extra is dropped. A token with a leading dash starts
    // a new option even after an open one, so -x -5 gives two options without values.
    bool open = false;
    for (eStringParser parser(Arguments(line), " "); parser.Token(); parser.Next()) {
        const char* token = parser.Token();
        if (token[0] == '-') {
            options.push_back({token + 1, string()});
            open = true;
        } else if (open) {
            options.back().value = token;
            open = false;
        }
    }
    return options;
}

// Replaces the strings that CmdLineArg and CmdLineArgName point into, so pointers obtained earlier
// must not be used afterwards.
void UseCommandLine(const string& line) { Options() = ParseCommandLine(line); }

}  // namespace xInternal

int CmdArgCount() { return static_cast<int>(Options().size()); }

// Of duplicates the first one answers; later ones can be reached only by index.
const char* CmdLineArg(const char* name)
{
    for (const xInternal::eCmdOption& option : Options())
        if (option.name == name)
            return option.value.c_str();
    return nullptr;
}

const char* CmdLineArg(int index)
{
    const xInternal::eCmdOption* option = At(index, kBadArgIndex, "CmdLineArg: %1% invalid arg no");
    return option ? option->value.c_str() : nullptr;
}

const char* CmdLineArgName(int index)
{
    const xInternal::eCmdOption* option = At(index, kBadArgNameIndex, "CmdLineArgName: %1% invalid arg no");
    return option ? option->name.c_str() : nullptr;
}

}  // namespace xApp
