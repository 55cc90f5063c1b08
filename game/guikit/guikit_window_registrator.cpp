// The logic window manager and the registrators' text.
#include "game/guikit/guikit_hint_window.h"
#include "game/guikit/guikit_logic_window_manager.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/stdlib/stdlib_report.h"

namespace GUI {

namespace {

constexpr xDebug::eWhere kMissingWindow{"GUI/LogicWindowRegistrator", 0};

}  // namespace

// Not a template, so all registrators share this one definition and their header needs no include
// of the report channel.
void ReportMissingWindow(const char* name)
{
    Game::ReportError(kMissingWindow, string("LogicWindow '") + name + "' does not exist!");
}

LogicWindowManager& LogicWindowManager::Get()
{
    // Built by whichever caller comes first, even one running during static start-up, and with
    // true, so the framework's own windows are in the table before any other registration reaches
    // it.
    static LogicWindowManager manager(true);
    return manager;
}

LogicWindowManager::LogicWindowManager(bool frameworkWindows)
{
    if (frameworkWindows) {
        using Hint = LogicWindowRegistrator<HintWindow>;
        // The last argument marks the entry as replaceable: a later registration under the same
        // name takes it over.
        Registrate(HintWindow::kWindowName, &Hint::WR_Initialize, &Hint::WR_Release, &Hint::WR_Get, true);
        using Box = LogicWindowRegistrator<MessageBoxDialog>;
        Registrate(MessageBoxDialog::kWindowName, &Box::WR_Initialize, &Box::WR_Release, &Box::WR_Get, true);
    }
}

void LogicWindowManager::Registrate(const char* name, Function initialize, Function release, GetFunction get,
                                    bool replace)
{
    // Registration is open only until InitializeAll or ReleaseAll moves the state on. A later
    // entry would have missed the pass that makes the windows, so it is dropped.
    if (state_ != RS_PUSHREGISTEDER) {
        AssertEx(state_ == RS_PUSHREGISTEDER,
                 (string("Failed registered LogicWindow '") + (name ? name : "") + "'!").c_str());
        return;
    }
    // One of the two callbacks is enough, and get may be null as well, which is why the passes
    // below and Find test each pointer before calling it.
    if (!(initialize || release)) {
        Assert(initialize || release);
        return;
    }
    const string key = name ? name : "";
    for (Entry& entry : entries_) {
        if (key != entry.name)
            continue;
        if (entry.replace) {
            // Assigned in place, so the name keeps its position in the table and with it its turn
            // in InitializeAll and ReleaseAll.
            entry = Entry{name, initialize, release, get, replace};
            if (replace)
                return;
        }
        const Entry* itFind = &entry;
        AssertEx(itFind->replace, ("Failed multiply registered LogicWindow '" + key + "'!").c_str());
        return;
    }
    entries_.push_back(Entry{name ? name : "", initialize, release, get, replace});
}

void LogicWindowManager::InitializeAll()
{
    // Set before the loop: a window that registers another while it is being made is then refused,
    // instead of growing entries_ under the running iteration.
    state_ = RS_INITIALIZED;
    for (const Entry& entry : entries_)
        if (entry.initialize)
            entry.initialize();
}

void LogicWindowManager::ReleaseAll()
{
    state_ = RS_RELEASED;
    // Backwards, so a window is released before those that were made ahead of it.
    for (auto at = entries_.rbegin(); at != entries_.rend(); ++at)
        if (at->release)
            at->release();
}

// Matches the exact name by a walk over the table. The answer can be null for a known name too,
// when the entry has no getter or its getter finds no window.
LogicWindow* LogicWindowManager::Find(const char* name) const
{
    Assert(name);
    Assert(IsInitialize());
    if (name == nullptr)
        return nullptr;
    for (const Entry& entry : entries_) {
        if (string(name) != entry.name)
            continue;
        Assert(entry.get);
        return entry.get ? entry.get() : nullptr;
    }
    Assert(NULL);
    return nullptr;
}

}  // namespace GUI
