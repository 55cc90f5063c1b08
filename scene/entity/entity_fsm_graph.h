#pragma once
// The graph of a state machine (entity/entity_fsm.h): named states joined by
// transitions, the requests that send the machine toward a tag, switches
// that map states onto their counterparts, and subsets that enable and
// disable states by tag. Everything is addressed by index.
//
//     const xEntity::xFsm::eGraph& g = fsm->Graph();
//     for (const xEntity::xFsm::eState& s : g.states)
//         if (xTags::Has(s.tags, {xEntity::xFsm::xRequest::move}))
//             ...;                                   // a state the machine walks in
#include <utility>
#include <vector>

#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/scene_api.h"

namespace xEntity::xFsm {

// Chains: requests that belong together, named by the address of their
// name's text, never by its characters.
namespace xChain {

// The text "none": the one value that stands for no chain.
SCENE_API extern const char* const none;

// A request's place in its chain.
enum ePhase : int {
    eP_Start = 0,
    eP_End = 1,
    eP_Inside = 2,
};

}  // namespace xChain

// The tags that code and scripts request by.
namespace xRequest {

SCENE_API extern const eTag hold_back;       // "hold-back"
SCENE_API extern const eTag stop_hold_back;  // "stop-hold-back"
SCENE_API extern const eTag dead;
SCENE_API extern const eTag move;
SCENE_API extern const eTag up;
SCENE_API extern const eTag down;
SCENE_API extern const eTag squat;
SCENE_API extern const eTag swim;

}  // namespace xRequest

enum eRequestType : int {
    eRT_Switch = 0,
    eRT_Action = 1,
    eRT_Job = 2,
    eRT_State = 3,
};

// What RequestStatus answers.
enum eRequestStatus : int {
    eRS_Unknown = 0,     // the tag names no request
    eRS_NotStarted = 1,
    eRS_Waiting = 2,     // started, not served yet
    eRS_Active = 3,
};

// Where the machine is in its current state, in the order it goes.
enum eStatePhase : int {
    eSP_DoEnter = 0,
    eSP_Entering = 1,  // enter threads run
    eSP_Inside = 2,
    eSP_DoExit = 3,
    eSP_Exiting = 4,   // exit threads run
    eSP_Outside = 5,
};

struct SCENE_API eState {
    int index = -1;
    eTag name;
    // Cleared by the current subset.
    bool enabled = true;
    // Defined by a state block, not only referred to.
    bool declared = false;
    // The states this one leads to, in the order they were added.
    std::vector<int> transitions;
    // The state that follows when no path is planned; -1 none.
    int next = -1;
    std::vector<eTag> tags;
    // One name per part of a split machine.
    std::vector<eTag> split;
    // When not empty, a search enters the state only for one of these tags.
    std::vector<eTag> conditions;
    // Search bookkeeping: distance from the start (-1 unreached), predecessor.
    int mark = -1;
    int from = -1;
};

struct SCENE_API eRequest {
    eRequestType type = eRT_Action;
    // The machine heads for a state carrying it.
    eTag tag;
    // Jobs: the tag to head for when the job ends.
    eTag exit;
    // While active, holds the machine inside states that carry the tag.
    bool strict = false;
    // Starting it jumps toward its tag at once.
    bool interrupt = false;
    int priority = 0;
    // Jobs end when not renewed for more quants than this.
    int duration = 0;
    int switch_index = -1;
    // The switch's pairs apply from second to first.
    bool switch_backward = false;
    // Reported when the request is dropped.
    xBone::eAnimationEventId animation;
    // Actions: requested in this quant; jobs: quants since the last renewal.
    int counter = 0;
    bool active = false;
    // Pending or active.
    bool started = false;
    const char* chain = xChain::none;
    xChain::ePhase phase = xChain::eP_Inside;
};

struct SCENE_API eSwitch {
    eTag name;
    int index = -1;
    // States and their counterparts.
    std::vector<std::pair<int, int>> pairs;
};

struct SCENE_API eSubset {
    struct eEntry {
        bool enabled = true;
        // The states carrying all of them; every state when empty.
        std::vector<eTag> tags;
    };

    eTag name;
    std::vector<eEntry> entries;
};

// Owned by one machine; every instance has a copy of its own.
struct SCENE_API eGraph {
    std::vector<eState> states;
    std::vector<eRequest> requests;
    // Stands for the empty tag.
    eRequest empty_request;
    std::vector<eSwitch> switches;
    // The threads running in the current state.
    std::vector<eTag> threads;
    // Threads carried over a switch.
    std::vector<eTag> pending_threads;
    std::vector<eSubset> subsets;
    // An index into subsets; -1 none.
    int current_subset = -1;
};

}  // namespace xEntity::xFsm
