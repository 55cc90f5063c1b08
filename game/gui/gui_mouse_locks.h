#pragma once
// The cursor-lock registry: the named locks that HUD mouse tools and the
// camera pan hold (with their lock level), and the snapshot of the names
// taken when the locks last changed. This slice keeps the two lists; the
// HUD's own code fills them.
//
//     Game::Ui::MouseLocks& locks = Game::Ui::MouseLocks::Instance();
//     locks.Lock("SpellCastControl", 3);
//     locks.Dump(writer);     // "ui cursor locks = {", "SpellCastControl", "}"
//     locks.Clear();          // both lists empty
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace xConsole {
class eWriter;
}

namespace Game::Ui {

class GAME_API MouseLocks {
public:
    // A held lock: its name and its level (1 left, 2 right, 3 both).
    struct Held {
        string name;
        int32_t level = 0;
    };

    // The registry of the program.
    static MouseLocks& Instance();

    // Takes the named lock at the level; the snapshot follows.
    void Lock(const string& name, int32_t level);
    // Releases the first lock of the name; the snapshot follows.
    void Release(const string& name);
    // Empties the locks and the snapshot.
    void Clear();
    // "ui cursor locks = {", one line per lock name and "}", each line
    // ended, into the writer.
    void Dump(xConsole::eWriter& writer) const;

    const std::vector<Held>& Locks() const { return locks_; }
    const std::vector<string>& Snapshot() const { return snapshot_; }

private:
    MouseLocks() = default;
    void TakeSnapshot();

    std::vector<Held> locks_;
    std::vector<string> snapshot_;
};

}  // namespace Game::Ui
