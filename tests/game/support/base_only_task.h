#pragma once
// A task of the base part alone, for the fuzz target and the benchmark:
// every operation of its own does nothing, its class name is "WaitingTask".
#include "game/ai/ai_task.h"

class BaseOnlyTask : public Game::AI::Task {
public:
    Task* Clone() const override { return new BaseOnlyTask; }
    void CopyFrom(const Task& task) override { Task::CopyFrom(task); }
    const char* GetId() const override { return "WaitingTask"; }
    const char* GetTypeName() const override { return "WaitingTask"; }
    const char* GetNameKey() const override { return "#ai_WaitingTask"; }
    bool Validate() override { return true; }
    void Setup(Game::AI::StaticParams*, Game::AI::Success*) override {}
    void SetDynamicParams(Game::AI::DynamicParams*) override {}
    Game::AI::TaskStatus Update() override { return Status(); }
    bool CanInterrupt() override { return true; }
    void OnNotify(xEntity::eNotify&) override {}
    void OnStop() override {}
    void OnInit() override {}
    void OnStart() override {}
    void OnAbort() override {}
};
