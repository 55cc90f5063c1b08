#pragma once
// The console's running scripts, and the text a command line runs as.
#include <memory>
#include <vector>

#include "base/string.h"
#include "loombase/loombase_api.h"
#include "script/instance.h"

namespace xScript {
class eAtom;
}

namespace xConsole::xInternal {

// Runs console scripts at once and keeps those that wait until they end.
class LOOMBASE_LOCAL eExecutor : public xScript::eInstance {
public:
    eExecutor();
    ~eExecutor() override;

    // Starts the tree; keeps it while it runs.
    void Run(std::unique_ptr<xScript::eAtom> tree, xRix::eValue* result);
    // The threads' pass, then the trees whose scripts ended are destroyed.
    bool Checkup() override;

    size_t Running() const { return running_.size(); }
    // The console-script files being run, outermost first.
    std::vector<string>& Files() { return files_; }

private:
    struct eEntry {
        eExecId id;
        std::unique_ptr<xScript::eAtom> tree;
    };
    std::vector<eEntry> running_;
    std::vector<string> files_;
};

LOOMBASE_LOCAL eExecutor& Executor();

// "{silent_con <command>}", the command braced when it is not a block;
// empty for a line without a command.
LOOMBASE_LOCAL string CommandScript(const string& line);

// Enters "exec" and "silent_con" in the console base.
LOOMBASE_LOCAL void RegisterConsoleAtoms();

// A warning of the console, issued with an empty check point so that it
// names no source location.
LOOMBASE_LOCAL void ConsoleWarning(const char* source, int line, const string& text);

}  // namespace xConsole::xInternal
