// Target choice: the candidates of a task, ranked by their allure.
#include <algorithm>
#include <memory>
#include <utility>

#include "base/console.h"
#include "base/format.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task.h"

namespace Game::AI {
namespace {

// The shared list, and whether a choice is walking it: a choice nested in
// a MakeSuccess takes a list of its own, so the outer walk stays valid.
CandidateList* sharedCandidates = nullptr;
bool sharedInUse = false;

class CandidatesLease {
public:
    CandidatesLease() : shared_(sharedCandidates && !sharedInUse)
    {
        if (shared_)
            sharedInUse = true;
    }
    ~CandidatesLease()
    {
        if (shared_) {
            sharedCandidates->clear();
            sharedInUse = false;
        }
    }
    CandidatesLease(const CandidatesLease&) = delete;
    CandidatesLease& operator=(const CandidatesLease&) = delete;

    CandidateList& List() { return shared_ ? *sharedCandidates : own_; }

private:
    bool shared_;
    CandidateList own_;
};

}  // namespace

void CreateCandidateList()
{
    if (!sharedCandidates) {
        sharedCandidates = new CandidateList;
        sharedCandidates->reserve(64);
    }
}

void DestroyCandidateList()
{
    delete sharedCandidates;
    sharedCandidates = nullptr;
}

Success* Task::FindSuccess(StaticParams* params)
{
    if (!owner_) {
        xConsole::eWriter(3) << (format("Can't find owner, task \"%1%\".") % GetCurrentTaskName()).str()
                             << xConsole::endl;
        return nullptr;
    }
    CandidatesLease lease;
    CandidateList& candidates = lease.List();
    candidates.clear();
    CollectCandidates(candidates, params);
    return ChooseTarget(candidates, params);
}

Success* Task::ChooseTarget(const CandidateList& candidates, StaticParams*)
{
    if (candidates.empty())
        return nullptr;
    PathsFinder finder(owner_);
    if (!targetManager_) {
        for (xEntity::eEntity* candidate : candidates)
            if (Success* success = MakeSuccess(finder, 100.0f, candidate))
                return success;
        return nullptr;
    }
    std::vector<std::pair<float, xEntity::eEntity*>> ranked;
    ranked.reserve(candidates.size());
    for (xEntity::eEntity* candidate : candidates)
        ranked.emplace_back(targetManager_->GetAllure(GetId(), candidate), candidate);
    // Stable: equal allures keep the candidates' order, so that every
    // player's machine chooses the same target.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const bool positiveOnly = RequiresPositiveAllure();
    for (const auto& [allure, candidate] : ranked) {
        if (positiveOnly && !(allure > 0.0f))
            continue;
        if (Success* success = MakeSuccess(finder, allure, candidate))
            return success;
    }
    return nullptr;
}

}  // namespace Game::AI
