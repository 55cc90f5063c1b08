#pragma once
// A task of any class name for the tests of its holders: its id is the
// registered class's id when the factory knows the name (so that look-ups
// by id find it), else the name's own text. Its answers are set by the
// test, and it keeps what Setup was given.
#include <memory>
#include <string>
#include <vector>

#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"

class StubTask : public Game::AI::Task {
public:
    explicit StubTask(const char* name)
        : name_(name), id_(Game::AI::GetTaskId(name) ? Game::AI::GetTaskId(name) : name)
    {
    }

    Task* Clone() const override { return new StubTask(name_); }
    void CopyFrom(const Task& task) override { Task::CopyFrom(task); }
    const char* GetId() const override { return id_; }
    const char* GetTypeName() const override { return name_; }
    const char* GetNameKey() const override { return "#ai_StubTask"; }
    bool Validate() override { return true; }
    void Setup(Game::AI::StaticParams* params, Game::AI::Success* success) override
    {
        ++setups;
        hadParams = params != nullptr;
        setupScore = success ? success->score : -1.0f;
    }
    void SetDynamicParams(Game::AI::DynamicParams* params) override { dynamic = params; }
    Game::AI::TaskStatus Update() override
    {
        ++updates;
        return update;
    }
    bool CanInterrupt() override { return interruptible; }
    bool IsAccomplished() override { return accomplished; }
    void OnNotify(xEntity::eNotify&) override { ++notified; }
    void OnStop() override {}
    void OnInit() override { ++inits; }
    void OnStart() override { Status(Game::AI::TaskStatus::Working); }
    void OnAbort() override {}

    Game::AI::TaskStatus update = Game::AI::TaskStatus::Working;
    bool interruptible = true;
    bool accomplished = true;
    int setups = 0;
    int updates = 0;
    int notified = 0;
    int inits = 0;
    bool hadParams = false;
    float setupScore = 0.0f;
    Game::AI::DynamicParams* dynamic = nullptr;

private:
    const char* name_;
    const char* id_;
};
