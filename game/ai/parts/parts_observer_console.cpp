// The parts observer's console commands: disbanding a kingdom's parties
// and making a party of two to four units by their actor ids.
#include <vector>

#include "base/console.h"
#include "game/ai/parts/parts_observer.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "rix/value_pack.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game::AI {
namespace {

// Provides the console commands that destroy a kingdom's parties or build a new party from actor
// ids. Both kinds find the scene's observer, read the arguments and leave the work to it. One
// class serves the three creating commands, which differ in name and member count. A creating
// command checks its whole input before it makes the party, so a bad argument leaves the observer
// unchanged.
constexpr xConsole::eMode kInfo = 1;
const char* const kNumbers[] = {"1", "2", "3", "4", "5"};

class DestroyPartiesAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Set before anything can return, so a caller that wants a result gets 0 on every path.
        if (result)
            xRix::Pack(int32_t(0), result);
        string kingdom;
        if (begin != end)
            xScript::ArgGet(&kingdom, *begin, *this, kNumbers[0]);
        if (PartsObserver* observer = PartsObserver::SE_Find())
            observer->DestroyParties(kingdom);
        return nullptr;
    }
};

// The kingdom name, then `members` actor ids: ranks 0 up in argument order.
class CreatePartyAtom : public xScript::eStandaloneAtom {
public:
    CreatePartyAtom(const char* name, int members) : name_(name), members_(members) {}

    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        // Parties are shared state: one console may not make one behind the
        // other players' backs.
        if (Multiplayer::Initialized()) {
            xConsole::eWriter(kInfo) << name_ << " is not allowed in a multiplayer game" << xConsole::endl;
            return nullptr;
        }
        PartsObserver* observer = PartsObserver::SE_Find();
        // The kingdom name takes one place more than the members: three members need four
        // arguments. Further arguments are ignored.
        if (!observer || !xScene::eScene::the || end - begin < members_ + 1)
            return nullptr;
        string kingdom;
        xScript::ArgGet(&kingdom, begin[0], *this, kNumbers[0]);
        PartyData data;
        for (int i = 0; i < members_; ++i) {
            int actor = -1;
            // Valid ids run from 0 to 65534, tested before the cast to 16 bits could wrap them.
            // The label is the argument's position counted from 1: the fourth member is begin[4],
            // labelled "5", the last entry of kNumbers.
            if (!xScript::ArgGet(&actor, begin[i + 1], *this, kNumbers[i + 1]) || actor < 0 || actor >= 0xFFFF)
                return nullptr;
            xEntity::eEntity* entity = xScene::eScene::the->FindActor(xEntity::eActorId(uint16_t(actor)));
            if (!entity)
                return nullptr;
            data.Add(PartyMember(uint32_t(i), entity));
        }
        const KingdomDescriptor descriptor{eTag(kingdom)};
        // The id is drawn after the last check, so a refused command uses none up. The Party
        // constructor binds the members and gives their orders before AddParty lists the copy.
        observer->AddParty(descriptor, Party(observer->NextPartyId(), data));
        return nullptr;
    }

private:
    // Kept as a pointer and not copied, so the text must outlive the command; the makers below
    // pass string literals.
    const char* name_;
    int members_;
};

}  // namespace

xScript::eAtom* PartsObserver::MakeDestroyPartiesCommand() { return new DestroyPartiesAtom; }
xScript::eAtom* PartsObserver::MakeCreateParty2Command()
{
    return new CreatePartyAtom("vhPartsObserver_CreateParty_2", 2);
}
xScript::eAtom* PartsObserver::MakeCreateParty3Command()
{
    return new CreatePartyAtom("vhPartsObserver_CreateParty_3", 3);
}
xScript::eAtom* PartsObserver::MakeCreateParty4Command()
{
    return new CreatePartyAtom("vhPartsObserver_CreateParty_4", 4);
}

}  // namespace Game::AI
