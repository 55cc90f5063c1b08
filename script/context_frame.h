#pragma once
// An atom whose frame may stand on a stack above a context it pushed: a
// loop over objects that pushes one a turn, as a "with" pushes one for its
// items. A "break" that unwinds such a frame removes that context with it,
// as the loop's own end would have.
//
//     class eEachUnit : public xScript::eAtom, public xScript::eContextFrame {
//         bool HoldsContext(const void* data) const override { return Started(data); }
//     };
#include "script/script_api.h"

namespace xScript {

class SCRIPT_API eContextFrame {
public:
    virtual ~eContextFrame();
    // Whether a frame of the atom with that data holds a context of its own
    // on top of those below it.
    virtual bool HoldsContext(const void* data) const = 0;
};

}  // namespace xScript
