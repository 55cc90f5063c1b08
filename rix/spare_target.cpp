/*
 * Lends one shared path to a request and marks it as out; a request started meanwhile, such as one
 * nested in a handler, works on its own copy. The destructor ends the loan.
 */
#include "rix/internal/spare_target.h"

#include <utility>

namespace xRix::xInternal {

namespace {

struct eSpare {
    eName name;
    bool out = false;
};

eSpare& Spare()
{
    static eSpare spare;
    return spare;
}

}  // namespace

eTarget::eTarget(const eName& name) : lent_(!Spare().out)
{
    if (!lent_) {
        own_ = name;
        return;
    }
    eSpare& spare = Spare();
    spare.out = true;
    spare.name.elements = name.elements;
    spare.name.flags = name.flags;
}

eTarget::~eTarget()
{
    if (lent_)
        Spare().out = false;
}

eName&& eTarget::Take()
{
    return std::move(lent_ ? Spare().name : own_);
}

// An own copy needs no return, as it dies with the target.
void eTarget::Back(eName& taken)
{
    if (lent_)
        Spare().name = std::move(taken);
}

}  // namespace xRix::xInternal
