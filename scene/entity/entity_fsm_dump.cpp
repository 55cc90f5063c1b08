// The state machine's texts for debugging consoles: the state with its
// phase and chain, tags, threads, split names, the path and the requests.
#include "base/format.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity_fsm.h"

namespace xEntity::xFsm {
namespace {

// Turns the machine's current state, threads, path and requests into text without changing any of
// them. The enum values index small name tables, and a value outside a table reads as "?", so a
// damaged value can still be printed. With no current state the state's name is the zero tag's
// text and the tag list is empty.
const char* PhaseName(eStatePhase phase)
{
    static constexpr const char* names[] = {"do_enter", "entering", "inside", "do_exit", "exiting", "outside"};
    return phase >= 0 && size_t(phase) < std::size(names) ? names[phase] : "?";
}

// The table follows the order of eRequestType, so a change to that enum must be matched here; 4
// gives "?".
const char* TypeName(eRequestType type)
{
    static constexpr const char* names[] = {"switch", "action", "job", "state"};
    return type >= 0 && size_t(type) < std::size(names) ? names[type] : "?";
}

const char* ChainPhaseName(xChain::ePhase phase)
{
    static constexpr const char* names[] = {"start", "end", "inside"};
    return phase >= 0 && size_t(phase) < std::size(names) ? names[phase] : "?";
}

}  // namespace

string eFsm::DumpState() const
{
    string text = GetStateName(current_).str() + "[" + PhaseName(phase_) + "]";
    // Compares addresses, so a different text that happens to spell "none" would still be printed
    // as a chain.
    if (chain_ != xChain::none)
        text += string(" chain=") + chain_;
    return text;
}

string eFsm::DumpTags() const
{
    return current_ < 0 ? string() : ToString(graph_.states[size_t(current_)].tags, ' ');
}

string eFsm::ThreadDump() const { return ToString(graph_.threads, ' '); }

string eFsm::DumpSplit() const { return split_count_ < 1 ? string() : ToString(current_split_, ' '); }

string eFsm::DumpPath() const
{
    string text;
    // The next state is stored last, so the path is read backwards: {2, 0} prints state 0, then
    // state 2.
    for (size_t i = path_.size(); i-- > 0;) {
        if (i + 1 != path_.size())
            text += " - ";
        text += GetStateName(path_[i]).str();
    }
    return text;
}

string eFsm::DumpRequest() const
{
    string text;
    for (const eRequest& request : graph_.requests) {
        if (!request.started)
            continue;
        if (request.active)
            text += "* ";
        // An active job for move with priority 1, renewed this quant and in no chain, reads: * job
        // "move" p1  (0)
        text += format("%1% \"%2%\" p%3% ") % TypeName(request.type) % request.tag.str() % request.priority;
        if (request.chain != xChain::none)
            text += format(" {chain_%1% %2%}") % request.chain % ChainPhaseName(request.phase);
        if (request.type == eRT_Job || request.type == eRT_Action)
            text += format(" (%1%)") % request.counter;
        text += "\n";
    }
    return text;
}

}  // namespace xEntity::xFsm
