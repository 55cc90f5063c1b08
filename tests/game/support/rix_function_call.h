#pragma once
// Calls a reflected function that answers a text, with the arguments named
// (every other keeps its default).
//
//     EXPECT_EQ(CallFunction(behaviour, "Switch strategy", {{"Strategy name", Is(string("golem"))}}), "ok");
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "rix/service.h"
#include "rix/value_pack.h"

using RixArguments = std::map<std::string, std::function<void(xRix::eValue&)>>;

inline std::string CallFunction(xRix::eServer* server, const char* function, const RixArguments& arguments = {})
{
    xRix::eProperties properties;
    EXPECT_TRUE(xRix::xService::GetCallArgs(server, function, &properties)) << function;
    for (xRix::eProperty& property : properties) {
        const auto found = arguments.find(property.name.Text());
        if (found != arguments.end())
            found->second(property.value);
    }
    xRix::eValue result;
    EXPECT_TRUE(xRix::xService::Call(server, function, &result, &properties, &typeid(string))) << function;
    string answer;
    xRix::Unpack(&answer, result);
    return answer;
}

// An argument's value.
template <class T>
std::function<void(xRix::eValue&)> Is(T value)
{
    return [value](xRix::eValue& v) { xRix::Pack(value, &v); };
}
