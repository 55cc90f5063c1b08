#pragma once
// The state machine: the extender ("fsm") that moves its entity through a
// graph of named states (entity/entity_fsm_graph.h) in answer to requests.
// Callers never name a target state; they request a tag, and each quant the
// machine serves the strongest request that can start: it plans the
// shortest path through enabled states to the nearest state carrying the
// tag and walks it. Entering and leaving a state calls OnStateChange, where
// a derived machine starts threads (an animation ...); while any thread
// runs, the machine stays in the state's entering or exiting phase.
//
//     xEntity::xFsm::eFsm* fsm = xEntity::Fsm(unit);           // never null for a unit
//     if (fsm->Request(xEntity::xFsm::eRT_Action, eTag("attack")))
//         Strike();                                          // inside a state tagged attack
//     fsm->Request(xEntity::xFsm::eRT_Job, xEntity::xFsm::xRequest::move);  // renewed each quant
//
// The machine's block in an entity description:
//
//     {"fsm" {start "idle"}
//            {state "idle" {to "walk"}}
//            {state "walk" {tag "move"} {to "idle"}}
//            {request "move" {priority 1}}}
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_fsm_graph.h"
#include "scene/scene_api.h"

namespace xEntity::xFsm {

class SCENE_API eFsm : public eExtender {
public:
    // Planned states, the next one last.
    using ePath = std::vector<int>;

    eFsm() = default;
    eFsm(const eFsm&) = default;
    eFsm& operator=(const eFsm&) = default;
    ~eFsm() override;

    static int FastId();
    static int FindId() { return FastId(); }
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "fsm"; }
    // Reflection: the extender's own, then the function "Freq" (tag).
    void RIX_Handle() override;
    // NC_Spawn (ahead of the other extenders) and NC_Quant.
    void OnNotify(eNotify& notify) override;
    // The current state's index.
    void Sync(eSyncer& syncer) override;

    // One quant: actions and jobs age, then the machine walks.
    virtual void Quant();
    // A derived machine's sub-name; none here.
    virtual const char* Subname() const { return nullptr; }
    // After the machine's block was read; nothing here.
    virtual void Validate() {}
    // Starts the machine in its start state.
    virtual void OnSpawn();
    // Entering (enter) or leaving a state; part -1 for the whole state, else
    // the part whose name changes. The result is not used.
    virtual bool OnStateChange(int part, const eTag& name, bool enter) { return false; }

    static const char* BaseName() { return "fsm"; }
    // "fsm", or "fsm.<sub>".
    static string MakeFullName(const string& sub);
    // The shared machine of entities without one; it has no owner.
    bool Dummy() const { return Owner() == nullptr; }

    // Resources: instances copy the start, the graph and the split names.
    eResource* NewObject(unsigned long flags) const override { return new eFsm; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void MakeInstanceLocal(const eResource* prototype, unsigned long flags);
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // One item of the machine's block; false for any other.
    bool LoadLocal(xIo::xSdl::eReaderIterator& item);

    // Requests by tag. Request starts the request when it is not started
    // yet and answers by type: an action true once when served (it is then
    // dropped), a job or state request whether it is active, a switch true.
    bool Request(eRequestType type, const eTag& tag, xChain::ePhase phase = xChain::eP_Inside,
                 const char* chain = xChain::none);
    // A switch request whose animation id is reported when it is dropped.
    void MakeRequest(const eTag& tag, xBone::eAnimationEventId animation);
    void DropRequest(const eTag& tag);
    void DropAllRequests();
    // Drops the started requests of that chain (the text object).
    void DropChain(const char* chain);
    eRequestStatus RequestStatus(const eTag& tag) const;
    // Freq's work: starts a request that is not started as a switch.
    void Freq(const eTag& tag);

    // States and tags.
    int CurrentState() const { return current_; }
    const eTag& GetStateName(int index) const;
    // The last state of that name; -1 none.
    int GetState(const eTag& name) const;
    // The last state carrying all the tags; -1 none.
    int GetState(const std::vector<eTag>& tags) const;
    bool IsTagged(const eTag& tag) const;
    bool IsTagged(const std::vector<eTag>& tags) const;
    void SetStartState(const eTag& name, const char* chain);
    // Leaves the current state and enters the named one.
    void SwitchState(const eTag& name);

    // Subsets.
    const eTag& Subset() const;
    // False, with a warning, for an unknown name.
    bool SwitchSubset(const eTag& name);
    bool IsEnabled(const eTag& tag) const;
    bool IsEnabled(const std::vector<eTag>& tags) const;

    const char* Chain() const { return chain_; }
    bool IsStarting() const { return !quanted_; }
    bool IsSplitSwitching() const { return split_switching_; }
    bool IsStateFinished() const { return graph_.threads.empty(); }

    // Threads of the current state, by tag.
    void ThreadStart(const eTag& tag);
    void ThreadStop(const eTag& tag);

    // Texts for debugging consoles.
    string DumpState() const;
    string DumpTags() const;
    string ThreadDump() const;
    string DumpSplit() const;
    string DumpPath() const;
    string DumpRequest() const;

    // What the machine holds, for derived machines and tools.
    const eGraph& Graph() const { return graph_; }
    eStatePhase Phase() const { return phase_; }
    const ePath& Path() const { return path_; }
    bool Running() const { return running_; }
    int Start() const { return start_; }
    int SplitCount() const { return split_count_; }

private:
    // What every quant reads, kept together at the front of the object
    // with the requests it ages: an idle machine's quant reads no further.
    bool running_ = false;
    bool quanted_ = false;
    bool changing_ = false;
    bool split_switching_ = false;
    eStatePhase phase_ = eSP_Outside;
    int current_ = -1;
    uint32_t serial_ = 0;

protected:
    // For a derived machine with a quant of its own: false only while that
    // quant has nothing to do. Set again by every read of a block and every
    // instance made; the derived machine clears and sets it itself.
    bool ownQuant_ = true;
    eGraph graph_;

    // The request of the tag (the empty request for the empty tag); an
    // unknown tag is an error.
    eRequest* GetRequest(const eTag& tag);
    // The first request of the tag, or null.
    eRequest* FindRequest(const eTag& tag);
    const eRequest* FindRequest(const eTag& tag) const;

    // Paths. StartTag: plans toward the tag and starts the walk; false when
    // no state carrying it is reachable.
    bool StartTag(const eTag& tag);
    // Leaves the current state and walks the path; it must not be empty.
    void StartPath(const ePath& path);
    void StartState(int index);
    void ExitCurrentState();
    bool HasNextState() const;
    // The next state of the path, else the current state's next; an error
    // when there is none.
    int GetNextState();
    // State b reached from a over transitions, whatever is enabled.
    bool Connected(int a, int b) const;
    void OnEnter(eState& state) { StateChange(state, true); }
    void OnExit(eState& state) { StateChange(state, false); }

    // One step of the current state's phases.
    void PhaseQuant();
    // The shortest path from state from to the nearest state carrying tag,
    // breadth first, transitions tried from the last to the first.
    bool Search(ePath& path, int from, const eTag& tag);
    // Serves the waiting requests whose tag the current state carries.
    void ActivateByState();
    // Starts the strongest waiting request that can start.
    void Activate();
    // Whether the request can start along the path; weaker strict requests
    // that it would leave go to blocked.
    bool CanStart(const eRequest& request, ePath& path, std::vector<eRequest*>& blocked);
    void StartRequest(eRequestType type, bool strict, eRequest& request);
    void DropRequest(eRequest& request);
    // Steps 1 and 2 of a drop: the chain and the flags, the animation.
    void DropRequestGently(eRequest& request);

private:
    // Entering or leaving a state: its parts, the whole state, the threads.
    void StateChange(eState& state, bool enter);
    // The quant's two steps: actions and jobs age; the walk, while running.
    // Kept out of the quant, which an idle machine leaves at once.
    [[gnu::noinline]] void AgeRequests();
    [[gnu::noinline]] void Walk();
    // Leaves and enters along a planned path.
    void WalkFrom(const ePath& path);
    // The counterpart of a state in a switch; -1 none.
    int Counterpart(const eSwitch& sw, bool backward, int state) const;
    bool Carries(int state, const eTag& tag) const;
    // An applied switch of the request; false when a state lacks a pair.
    bool ApplySwitch(const eRequest& request);
    void ReportAnimation(eRequest& request);
    void SwitchSubset(int index);
    // The request's chain-start value: none in phase start, else its chain.
    static const char* ChainStart(const eRequest& request);
    // Loader parts.
    int AddState(const eTag& name);
    int AddSwitch(const eTag& name);
    void LoadState(xIo::xSdl::eReader& reader);
    void LoadRequest(xIo::xSdl::eReader& reader);
    void LoadSwitch(xIo::xSdl::eReader& reader);
    void LoadSubset(xIo::xSdl::eReader& reader);

    int start_ = -1;
    int split_count_ = 0;
    std::vector<eTag> default_split_;
    ePath path_;
    std::vector<eTag> current_split_;
    const char* chain_ = xChain::none;

    // The walk's bound: the serial of the walking quant in which each state
    // was entered last, so that no state is entered twice in one quant
    // (serial_ counts the quants that walk).
    std::vector<uint32_t> entered_;
    bool cycleReported_ = false;
    // Scratch of Activate, kept so that a quant allocates nothing.
    std::vector<eRequest*> candidates_;
    std::vector<eRequest*> blocked_;
    ePath planned_;
    std::vector<int> queue_;
};

}  // namespace xEntity::xFsm

namespace xEntity {

// The entity's machine; for null or an entity without one the shared
// machine, which has no owner.
SCENE_API xFsm::eFsm* Fsm(const eEntity* entity);

}  // namespace xEntity
