#pragma once
// The logic windows by layout name: each window class registers how its one
// window is made, released and reached before the GUI starts; starting makes
// them all in registration order, shutting down releases them in reverse.
// The framework's own "HINT" and "SYSTEM_MSG" are registered first, in that
// order, replaceable.
//
//     using Menu = GUI::LogicWindowRegistrator<MainMenuWindow>;
//     GUI::LogicWindowManager::Get().Registrate("MENU_MAIN", &Menu::WR_Initialize, &Menu::WR_Release,
//                                              &Menu::WR_Get, false);
//     GUI::LogicWindowManager::Get().InitializeAll();       // every window made
//     GUI::LogicWindowManager::Get().Find("MENU_MAIN");     // the main menu
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/game_api.h"

namespace GUI {

class LogicWindow;

class GAME_API LogicWindowManager {
public:
    using Function = void (*)();
    using GetFunction = LogicWindow* (*)();
    enum State : int32_t { RS_PUSHREGISTEDER = 0, RS_INITIALIZED = 1, RS_RELEASED = 2 };

    // The program's manager, made on first use.
    static LogicWindowManager& Get();
    // A manager of its own (tests), with or without the framework's windows.
    explicit LogicWindowManager(bool frameworkWindows);

    // Enters the window's functions; a name registered with replace is taken
    // over by the new functions, any other second name fails its assertion.
    // Registering after InitializeAll, or with neither function, asserts.
    void Registrate(const char* name, Function initialize, Function release, GetFunction get, bool replace);
    // Every initialize function in registration order.
    void InitializeAll();
    // Every release function, the last registered first.
    void ReleaseAll();
    // The window of exactly the name; null (asserted) for none or before
    // InitializeAll.
    LogicWindow* Find(const char* name) const;
    bool IsInitialize() const { return state_ == RS_INITIALIZED; }
    State GetState() const { return state_; }
    size_t GetCount() const { return entries_.size(); }

private:
    struct Entry {
        const char* name;
        Function initialize;
        Function release;
        GetFunction get;
        bool replace;
    };

    std::vector<Entry> entries_;
    State state_ = RS_PUSHREGISTEDER;
};

}  // namespace GUI
