#pragma once
// The name of the task a success record belongs to: a task class's id text,
// kept by its address (the ids are defined once and live as long as the
// program), or any other name, copied. A record made for a class id takes
// no heap block for its name.
//
//     Game::AI::TaskName name = Game::AI::TaskName::Id(AttackEntityTask::kId);
//     Game::AI::TaskName shown = task.GetName();   // copied
//     if (name == "AttackEntityTask") ...
#include <ostream>
#include <string_view>

#include "base/string.h"

namespace Game::AI {

class TaskName {
public:
    TaskName() = default;
    // A copy of the name.
    TaskName(const string& name) : own_(name) {}
    TaskName(string&& name) : own_(std::move(name)) {}
    TaskName(const char* name) : own_(name) {}
    // A task class's id text, kept by address: it must outlive the name.
    static TaskName Id(const char* id)
    {
        TaskName name;
        name.id_ = id;
        return name;
    }
    TaskName(const TaskName&) = default;
    TaskName(TaskName&&) = default;
    TaskName& operator=(const TaskName&) = default;
    TaskName& operator=(TaskName&&) = default;
    // Replaces the name by a copy of name.
    TaskName& operator=(const string& name)
    {
        own_ = name;
        id_ = nullptr;
        return *this;
    }

    // The name's text, zero-terminated.
    const char* c_str() const { return id_ ? id_ : own_.c_str(); }
    std::string_view View() const { return id_ ? std::string_view(id_) : std::string_view(own_); }
    bool empty() const { return View().empty(); }
    // The name as a string of its own.
    string Str() const { return id_ ? string(id_) : own_; }

    friend bool operator==(const TaskName& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const TaskName& a, const char* b) { return a.View() == std::string_view(b); }
    friend bool operator==(const TaskName& a, const TaskName& b) { return a.View() == b.View(); }
    friend std::ostream& operator<<(std::ostream& out, const TaskName& name) { return out << name.View(); }

private:
    const char* id_ = nullptr;
    string own_;
};

}  // namespace Game::AI
