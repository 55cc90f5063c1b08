#pragma once
// A variant of a mission command: one kind of target (a tag, a name, a zone)
// with its own parameters and its own keyword. The command holds one object
// of each variant and hands its requests to the current one:
//
//     class SC_FogTypeTag : public SC_TypeBase, public RIXTemplatedSelectParam<...> {
//         void Handle() override { Declare(); }
//         void Store(xHelper::eCompiler& compiler) const override { compiler << "{sc_fog_tag"; ... }
//     };
#include "base/string.h"
#include "game/game_api.h"

namespace xHelper {
struct eCompiler;
}
namespace xRix {
class eValueInfo;
}

namespace Game::TriggerSystem {

class GAME_API SC_TypeBase {
public:
    virtual ~SC_TypeBase();
    // Declares the variant's parameters to the current reflection request.
    virtual void Handle() = 0;
    // Appends the variant's keyword call to the compiler's selected text.
    virtual void Store(xHelper::eCompiler& compiler) const = 0;
    // Sets the summary line; the base leaves the text as it is.
    virtual void Export(string& text, const xRix::eValueInfo& info) const;
    // Checks the parameters when the check event comes; nothing in the base.
    virtual void Check();
};

}  // namespace Game::TriggerSystem
