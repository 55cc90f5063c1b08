#pragma once
// The task ids of task classes by name for the target-manager tests: a
// name that no class has registered yet gets a stand-in creator for the
// life of the object, with an id text that stays the same for the run.
//
//     TaskIds ids({"PayDutyTask"});
//     manager.GetAllure(ids["PayDutyTask"], building);
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "game/ai/ai_task.h"

class TaskIds {
public:
    explicit TaskIds(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            if (Game::AI::GetTaskId(name))
                continue;
            Game::AI::TaskFactory::RegisterClass<Game::AI::Task>(name, new NameOnly(Stable(name)));
            registered_.push_back(name);
        }
    }
    ~TaskIds()
    {
        for (const std::string& name : registered_)
            Game::AI::TaskFactory::UnregisterClass(name);
    }
    TaskIds(const TaskIds&) = delete;
    TaskIds& operator=(const TaskIds&) = delete;

    const char* operator[](const char* name) const { return Game::AI::GetTaskId(name); }

private:
    // Names a class, makes nothing.
    class NameOnly : public Utility::BaseObjectCreator<Game::AI::Task> {
    public:
        explicit NameOnly(const char* id) : id_(id) {}
        Game::AI::Task* Create() const override { return nullptr; }
        string GetName() const override { return id_; }
        const char* GetClassName() const override { return id_; }

    private:
        const char* id_;
    };

    // One text per name for the whole run: managers keep an id once found.
    static const char* Stable(const char* name)
    {
        static std::set<std::string> texts;
        return texts.insert(name).first->c_str();
    }

    std::vector<std::string> registered_;
};
