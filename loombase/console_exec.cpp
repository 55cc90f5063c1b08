#include "loombase/console_script.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "base/check_point.h"
#include "base/debug.h"
#include "base/format.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/stream.h"
#include "loombase/internal/console_exec.h"
#include "loombase/tick_timer.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/load.h"
#include "script/stack.h"

namespace xConsole {

namespace {

constexpr const char* kSource = "cs_exec";
constexpr int kNotFoundLine = 162;
constexpr int kRunsItselfLine = 166;
constexpr int kSyntaxLine = 120;

using eName = xIo::eName<xIo::eResourceNameTag>;

// A check-point entry for the lifetime of the scope, also when the error
// handler throws.
class eCheckPointScope {
public:
    explicit eCheckPointScope(const string& text) { xDebug::xCheckPoint::eStack::Get().Push(text); }
    ~eCheckPointScope() { xDebug::xCheckPoint::eStack::Get().Pop(); }
    eCheckPointScope(const eCheckPointScope&) = delete;
    eCheckPointScope& operator=(const eCheckPointScope&) = delete;
};

// The file stands among those being executed for the lifetime of the scope.
class eExecutingScope {
public:
    explicit eExecutingScope(const string& name) : files_(xInternal::Executor().Files())
    {
        files_.push_back(name);
    }
    ~eExecutingScope() { files_.pop_back(); }
    eExecutingScope(const eExecutingScope&) = delete;
    eExecutingScope& operator=(const eExecutingScope&) = delete;

private:
    std::vector<string>& files_;
};

bool Found(const eName& name) { return !xIo::ClimbsAboveRoot(name) && xIo::xRepository::Exist(name); }

// The name as given when it has an extension, else with ".con", else with
// ".cs"; empty when none exists.
eName Resolve(const eName& name)
{
    if (!xIo::GetItem(name, xIo::eItemExtension).empty())
        return Found(name) ? name : eName();
    for (const char* extension : {".con", ".cs"}) {
        const eName candidate(name + extension);
        if (Found(candidate))
            return candidate;
    }
    return eName();
}

// Compiles one script text with the console base in force; null for none.
std::unique_ptr<xScript::eAtom> Compile(const string& text, string* error)
{
    if (text.empty())
        return nullptr;
    xScript::eChangeCollection scope(xInternal::Executor().Collection(), &StaticBase());
    return std::unique_ptr<xScript::eAtom>(xScript::LoadAtom(text, error));
}

void RunLines(const eName& name, xIo::eStream& stream)
{
    for (int line = 1; !stream.Eos(); ++line) {
        const string text = xInternal::CommandScript(stream.GetLine(false));
        std::unique_ptr<xScript::eAtom> tree;
        {
            // A syntax error is raised with the file and the line.
            eCheckPointScope where(format("\"%1%\", line %2%") % name % line);
            tree = Compile(text, nullptr);
        }
        xInternal::Executor().Run(std::move(tree), nullptr);
    }
}

void RunWhole(const eName& name)
{
    auto root = std::make_unique<xScript::eAtom>();
    {
        xScript::eChangeCollection scope(xInternal::Executor().Collection(), &StaticBase());
        xIo::xSdl::eReader reader(name, 0);
        root->AtomsLoad(reader);
    }
    xInternal::Executor().Run(std::move(root), nullptr);
}

}  // namespace

void xInternal::ConsoleWarning(const char* source, int line, const string& text)
{
    eCheckPointScope empty{string()};
    xDebug::Warning(0, source, line, text);
}

string xInternal::CommandScript(const string& line)
{
    const size_t start = line.find_first_not_of(" \t\r\n\v\f");
    if (start == string::npos || line[start] == ';')
        return string();
    const size_t end = std::min(line.find(';', start), line.size());
    const std::string_view command(line.data() + start, end - start);
    string script = "{silent_con ";
    if (command.front() != '{')
        script.append("{").append(command).append("}");
    else
        script.append(command);
    return script + "}";
}

void ExecFile(const eName& name)
{
    eName found = Resolve(name);
    if (found.empty())
        found = Resolve(eName("/interface/cs/" + name));
    if (found.empty()) {
        xInternal::ConsoleWarning(kSource, kNotFoundLine, format("\"%1%\": file not found") % name);
        return;
    }
    // A file that runs itself, directly or through others, would never end.
    const std::vector<string>& executing = xInternal::Executor().Files();
    if (std::find(executing.begin(), executing.end(), found) != executing.end()) {
        xInternal::ConsoleWarning(kSource, kRunsItselfLine, format("\"%1%\": file is already being executed") % found);
        return;
    }
    eExecutingScope running(found);
    std::unique_ptr<xIo::eStream> stream(xIo::GetStream(found, xIo::eModeRead, xIo::defaultBufferSize));
    if (!stream->Eos() && stream->LookByte() == '{') {
        stream.reset();
        RunWhole(found);
        return;
    }
    RunLines(found, *stream);
}

void ExecString(const string& line, xRix::eValue* result)
{
    string error;
    std::unique_ptr<xScript::eAtom> tree = Compile(xInternal::CommandScript(line), &error);
    if (!error.empty()) {
        // A typing error is the user's: the console tells, the program goes on.
        xInternal::ConsoleWarning(kSource, kSyntaxLine, format("%1%: %2%") % line % error.substr(0, error.find('\n')));
        return;
    }
    xInternal::Executor().Run(std::move(tree), result);
}

void Update() { xInternal::Executor().Checkup(); }

}  // namespace xConsole
