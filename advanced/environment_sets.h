#pragma once
// The environment item "set": every setting set of the system as a
// property, so that changed console variables are stored with the
// environment and set again when it is loaded.
//
// Before the environment is loaded, the item records each set with its
// value; a property whose set holds another value since then is marked
// changed (eChangedFlag) in its description. Only sets of type bool, int,
// float and string are shown.
#include <vector>

#include "advanced/advanced_api.h"
#include "advanced/environment_item.h"
#include "rix/value.h"

namespace xSet {
class eAbstract;
}

class ADVANCED_API eEI_Sets : public eEnvironmentItem {
public:
    // The description flag that marks a set changed since it was recorded.
    static constexpr int eChangedFlag = 4;

    struct eEntry {
        xSet::eAbstract* set;
        xRix::eValue value;  // as recorded before the load
    };

    // Registers itself as "set" under the root.
    eEI_Sets();

    void RIX_Handle() override;
    // Before the load, records every registered set afresh, in registration
    // order; the other phases do nothing.
    void Env_Prepare(eSerializePhase phase) override;

    const std::vector<eEntry>& Entries() const { return entries_; }

private:
    std::vector<eEntry> entries_;
};
