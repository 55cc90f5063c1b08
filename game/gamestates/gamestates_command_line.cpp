/*
 * Turns the words of a command line into an edition number and a safe mode flag. ReadCommandLine()
 * fetches the process's line and passes it to ParseCommandLine(), which sets both fields on each
 * call, so a reused record keeps nothing from an earlier line.
 */
#include "game/gamestates/gamestates_command_line.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_tokenizer.h"
#include "platform/process_info.h"

CommandLineRecord g_commandLine;

namespace {

using Tokens = std::vector<StdLib::RefString>;

// The token is compared by its pointer and length, so it needs no terminating zero.
bool Equal(const StdLib::RefString& token, std::string_view word, bool ignoreCase)
{
    const std::string_view text(token.str, static_cast<size_t>(token.len));
    return ignoreCase ? EqualNoCase(text, word) : text == word;
}

// Whether one of the words after the program's name is the switch.
bool HasSwitch(const Tokens& tokens, const char* name, bool ignoreCase)
{
    // Starts at 1 to pass over the program's name; a line with no further words gives false.
    for (size_t i = 1; i < tokens.size(); ++i)
        if (Equal(tokens[i], name, ignoreCase))
            return true;
    return false;
}

} // namespace

void ParseCommandLine(CommandLineRecord& record, const char* cmdLine)
{
    Assert(cmdLine != NULL);
    StrUtils::Tokenizer words;
    words.separators = " ";
    words.quotes = "\"";
    words.Tokenize(cmdLine ? cmdLine : "", -1);

    record.edition = 0;
    // The order of the tests decides, not the order of the words: "game expansion_3 expansion_1"
    // gives edition 1.
    if (HasSwitch(words.tokens, "expansion_1", false))
        record.edition = 1;
    else if (HasSwitch(words.tokens, "expansion_2", false))
        record.edition = 2;
    else if (HasSwitch(words.tokens, "expansion_3", false))
        record.edition = 3;
    record.safeMode = HasSwitch(words.tokens, "-safemode", true);
}

void ReadCommandLine(CommandLineRecord& record)
{
    const std::string line = xPlatform::CommandLine();
    ParseCommandLine(record, line.c_str());
}
