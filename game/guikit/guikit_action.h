#pragma once
// An action is a named command that layouts bind to the events of their
// components. One object per name is shared by every component binding it,
// so the parameters a firing writes into it last until the next firing.
//
//     class Quit : public GUI::Action {
//     public:
//         Quit() : Action(true, "Quit") {}
//         void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent*, GUI::BaseComponent*, int) override;
//     };
//     action.GetParameters().SetParameter("window_name", "MENU_MAIN");
//     action.GetParameters().GetValue("window_name", true);   // "MENU_MAIN"
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_property_value.h"

namespace GUI {

class BaseComponent;

struct ActionParameter {
    string name;
    PropertyValue value;
};

class GAME_API ActionParameters {
public:
    ActionParameters() { records_.reserve(10); }

    // The string of the first record of the name; "" when there is none,
    // then logged ("ActionParameters::ParameterNotExist: ") when required.
    string GetValue(const string& name, bool required) const;
    // A string value with the other slots zero, over the record of the name
    // or appended.
    void SetParameter(const string& name, const string& value);
    // The whole value, over the record of the name or appended.
    void SetValue(const string& name, const PropertyValue& value);
    void Clear() { records_.clear(); }
    const std::vector<ActionParameter>& GetRecords() const { return records_; }

private:
    std::vector<ActionParameter> records_;
};

class GAME_API Action {
public:
    // Each class passes its own name, the registry's key.
    Action(bool enabled, const string& name) : enabled_(enabled), name_(name) {}
    virtual ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Whether a firing unbinds it once it has run; false in the base.
    virtual bool IsOneShot() const { return false; }
    // Runs it: the root of the firing component's window, the owner (the
    // firing component's parent) and the source (the firing component), the
    // firing's argument.
    virtual void ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source, int argument) = 0;
    // Whether SetAllEnabled may change it; true in the base.
    virtual bool CanChangeEnabled(bool) const { return true; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    const string& GetName() const { return name_; }
    ActionParameters& GetParameters() { return parameters_; }
    const ActionParameters& GetParameters() const { return parameters_; }

private:
    bool enabled_;
    string name_;
    ActionParameters parameters_;
};

}  // namespace GUI
