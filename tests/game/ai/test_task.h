/*
 * Provides a task whose outcomes a test dictates and whose calls it can read afterwards.
 * CollectCandidates appends what is in offered, MakeSuccess then notes each attempt in tried and
 * makes a record for those in accepted, and Setup and the On... hooks append their names to calls.
 * Starting it sets the status to Working, and Update merely repeats the current status.
 */
#pragma once
// A task for the tests of the task base: it counts the calls of its
// operations in order, offers the candidates it is given and accepts those
// it is told to, and its class name is "WaitingTask".
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"

class TestTask : public Game::AI::Task {
public:
    // "WaitingTask", defined in task_test.cpp.
    static const char kId[];

    Task* Clone() const override
    {
        // Copies just the base part: the notes, candidates and switches of the clone begin at
        // their defaults.
        auto* copy = new TestTask;
        copy->CopyFrom(*this);
        return copy;
    }
    void CopyFrom(const Task& task) override { Task::CopyFrom(task); }
    const char* GetId() const override { return kId; }
    const char* GetTypeName() const override { return kId; }
    const char* GetNameKey() const override { return "#ai_WaitingTask"; }
    bool Validate() override { return valid; }
    void Setup(Game::AI::StaticParams* params, Game::AI::Success* success) override
    {
        calls.push_back("Setup");
        // -1 marks a Setup without a record, as against the initial 0 for no Setup at all.
        setupScore = success ? success->score : -1.0f;
    }
    void SetDynamicParams(Game::AI::DynamicParams*) override {}
    Game::AI::TaskStatus Update() override { return Status(); }
    bool CanInterrupt() override { return true; }
    void OnNotify(xEntity::eNotify&) override { calls.push_back("OnNotify"); }
    bool RequiresPositiveAllure() override { return positiveAllure; }
    void OnStop() override { calls.push_back("OnStop"); }
    void OnInit() override { calls.push_back("OnInit"); }
    void OnStart() override
    {
        calls.push_back("OnStart");
        Status(Game::AI::TaskStatus::Working);
    }
    void OnAbort() override { calls.push_back("OnAbort"); }
    void CollectCandidates(Game::AI::CandidateList& list, Game::AI::StaticParams*) override
    {
        list.insert(list.end(), offered.begin(), offered.end());
    }
    Game::AI::Success* MakeSuccess(Game::AI::PathsFinder&, float allure, xEntity::eEntity* candidate) override
    {
        // Noted before the decision, so refused candidates appear as well.
        tried.push_back({candidate, allure});
        // Runs before accepted is looked at, so the callback can still change the fate of this
        // very candidate.
        if (onTry)
            onTry();
        if (!accepted.count(candidate))
            return nullptr;
        return new Game::AI::Success(allure, kId);
    }

    struct Try {
        xEntity::eEntity* candidate;
        float allure;
    };
    bool valid = true;
    bool positiveAllure = true;
    float setupScore = 0.0f;
    std::vector<xEntity::eEntity*> offered;
    std::set<xEntity::eEntity*> accepted;
    std::vector<Try> tried;
    std::vector<std::string> calls;
    // Runs inside each MakeSuccess.
    std::function<void()> onTry;
};
