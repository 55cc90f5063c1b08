// Target choice: the candidates of a task, ranked by their allure.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "base/console.h"
#include "base/format.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task.h"
#include "game/ai/internal/ai_success_blocks.h"

namespace Game::AI {
namespace {

// The candidates' ranks: an allure and the candidate's place in its list.
using Ranking = std::vector<std::pair<float, uint32_t>>;

// The shared lists, and whether a choice is using each: a choice nested in
// a MakeSuccess takes lists of its own, so the outer walk stays valid.
CandidateList* sharedCandidates = nullptr;
bool candidatesInUse = false;
Ranking* sharedRanking = nullptr;
bool rankingInUse = false;

template <class List>
class Lease {
public:
    Lease(List* shared, bool& inUse) : shared_(shared && !inUse ? shared : nullptr), inUse_(inUse)
    {
        if (shared_)
            inUse_ = true;
    }
    ~Lease()
    {
        if (shared_) {
            shared_->clear();
            inUse_ = false;
        }
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    List& Get() { return shared_ ? *shared_ : own_; }

private:
    List* shared_;
    bool& inUse_;
    List own_;
};

}  // namespace

void CreateCandidateList()
{
    xInternal::CreateSuccessBlocks();
    if (!sharedCandidates) {
        sharedCandidates = new CandidateList;
        sharedCandidates->reserve(64);
    }
    if (!sharedRanking) {
        sharedRanking = new Ranking;
        sharedRanking->reserve(64);
    }
}

void DestroyCandidateList()
{
    delete sharedCandidates;
    sharedCandidates = nullptr;
    delete sharedRanking;
    sharedRanking = nullptr;
    xInternal::DestroySuccessBlocks();
}

Success* Task::FindSuccess(StaticParams* params)
{
    if (!owner_) {
        xConsole::eWriter(3) << (format("Can't find owner, task \"%1%\".") % GetCurrentTaskName()).str()
                             << xConsole::endl;
        return nullptr;
    }
    Lease<CandidateList> lease(sharedCandidates, candidatesInUse);
    CandidateList& candidates = lease.Get();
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
    Lease<Ranking> lease(sharedRanking, rankingInUse);
    Ranking& ranked = lease.Get();
    ranked.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i)
        ranked.emplace_back(targetManager_->GetAllure(GetId(), candidates[i]), uint32_t(i));
    // Best first; equal allures keep the candidates' order, so that every
    // player's machine chooses the same target. NaN ranks last, so that the
    // order stays a strict one. Sorted in place, with no buffer.
    const auto rank = [](float allure) { return std::isnan(allure) ? -std::numeric_limits<float>::infinity() : allure; };
    std::sort(ranked.begin(), ranked.end(), [&rank](const auto& a, const auto& b) {
        const float left = rank(a.first);
        const float right = rank(b.first);
        return left > right || (left == right && a.second < b.second);
    });
    const bool positiveOnly = RequiresPositiveAllure();
    for (const auto& [allure, index] : ranked) {
        if (positiveOnly && !(allure > 0.0f))
            break;
        if (Success* success = MakeSuccess(finder, allure, candidates[index]))
            return success;
    }
    return nullptr;
}

}  // namespace Game::AI
