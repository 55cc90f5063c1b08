// The players' console commands.
#include "game/world/internal/world_player_console.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_player_manager.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game::PlayerConsole {
namespace {

using xRix::eValue;

// The string argument at the position (1-based in messages); empty when
// the line gave fewer.
string Text(const eValue* begin, const eValue* end, size_t index, const xScript::eAtom& atom)
{
    string text;
    // With one argument on the line, index 1 fails the test (1 > 1) and the text stays empty;
    // index 0 is read and named "1" in messages.
    if (size_t(end - begin) > index)
        xScript::ArgGet(&text, begin[index], atom, std::to_string(index + 1).c_str());
    return text;
}

// Takes the player's name, then the kingdom's. Without a player manager no player is made, though
// the kingdom is still checked.
class CreatePlayerAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void*, void**) const override
    {
        const string player = Text(begin, end, 0, *this);
        const string kingdom = Text(begin, end, 1, *this);
        const Kingdoms* kingdoms = Kingdoms::Get();
        // A missing kingdom list gives the same message as an unknown name.
        if (!kingdoms || !kingdoms->FindByName(kingdom))
            xConsole::eWriter(3) << "Kingdom " << kingdom << " not exist" << xConsole::endl;
        // The player is made all the same; its fatherland then names no kingdom.
        if (PlayerManager* players = PlayerManager::Get())
            players->CreatePlayer(player, KingdomDescriptor(eTag(kingdom)));
        return nullptr;
    }
};

// Takes the player's name and makes the first player of that name current.
class SetCurrentPlayerAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void*, void**) const override
    {
        const string player = Text(begin, end, 0, *this);
        // An unknown name is found as id 0, which SetCurrentPlayer reports while keeping the
        // current player. Without a manager the command does nothing.
        if (PlayerManager* players = PlayerManager::Get())
            players->SetCurrentPlayer(players->FindPlayerByName(player));
        return nullptr;
    }
};

class GetCurrentPlayerAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(eValue*, const eValue*, const eValue*, void*, void**) const override
    {
        const PlayerManager* players = PlayerManager::Get();
        // Null both without a manager and without a current player, so the two print the same
        // line.
        const Player* current = players ? players->GetCurrentPlayer() : nullptr;
        if (current)
            xConsole::eWriter(0) << "Current player : " << current->name << xConsole::endl;
        else
            xConsole::eWriter(0) << "Current player is NULL" << xConsole::endl;
        return nullptr;
    }
};

}  // namespace

// Each call makes a new atom and keeps no pointer to it; the caller receives the only one.
xScript::eAtom* MakeCreatePlayerCommand() { return new CreatePlayerAtom; }
xScript::eAtom* MakeSetCurrentPlayerCommand() { return new SetCurrentPlayerAtom; }
xScript::eAtom* MakeGetCurrentPlayerCommand() { return new GetCurrentPlayerAtom; }

}  // namespace Game::PlayerConsole
