#pragma once
// Reaching an entity through reflection as the editor, the console and
// scripts do: one property read or written by path, the listed properties
// in the walk's order, a function called by name with arguments by
// position.
//
//     EXPECT_EQ(xTest::RixGet<int>(entity, "id"), 0x1f);
//     xTest::RixSet(entity, "position/x", 4.0f);
//     xTest::RixCall(entity, "view/Opacity", {xTest::Boxed(0.5f)});
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "loombase/tag_value.h"
#include "rix/request.h"
#include "rix/server.h"
#include "rix/server_ref.h"
#include "rix/service.h"
#include "rix/value_boxed.h"
#include "rix/value_pack.h"

namespace xTest {

using xRix::Boxed;

// The property's value; a failure when nothing answers.
template <class T>
T RixGet(xRix::eServer& server, const char* path)
{
    xRix::eValue box;
    T value{};
    if (!xRix::xService::Get(&server, path, &box, &typeid(T))) {
        ADD_FAILURE() << "no property " << path;
        return value;
    }
    xRix::Unpack(&value, box);
    return value;
}

// Whether a property answered the write.
template <class T>
bool RixSet(xRix::eServer& server, const char* path, const T& value)
{
    return xRix::xService::Set(&server, path, Boxed(value), &typeid(T));
}

// The listed properties: their paths and descriptions, in the walk's order.
inline xRix::eProperties RixList(xRix::eServer& server)
{
    xRix::eProperties list;
    {
        xRix::xRequest::eValueList request(list);
        server.RIX_Handle();
    }
    return list;
}

inline strings RixPaths(xRix::eServer& server)
{
    strings paths;
    for (const xRix::eProperty& property : RixList(server))
        paths.push_back(property.name.Text());
    return paths;
}

// The description of one listed property; a failure when it is not listed.
inline xRix::eValueInfo RixInfoOf(xRix::eServer& server, const char* path)
{
    for (const xRix::eProperty& property : RixList(server))
        if (property.name.Text() == path)
            return property.value.info;
    ADD_FAILURE() << "not listed: " << path;
    return xRix::eValueInfo();
}

// Calls the function with the arguments by position; false when nothing
// answers. The result is left in result when given.
inline bool RixCall(xRix::eServer& server, const char* path, std::vector<xRix::eValue> arguments,
                    xRix::eValue* result = nullptr)
{
    xRix::eArgs args;
    for (xRix::eValue& value : arguments)
        args.push_back({value});
    return xRix::xService::Call(&server, path, result, &args, nullptr);
}

// The function paths the server offers.
inline xRix::xRequest::eNames RixFunctions(xRix::eServer& server)
{
    xRix::xRequest::eNames names;
    {
        xRix::xRequest::eNameList request(names, xRix::xRequest::eKindFunctionNameList);
        server.RIX_Handle();
    }
    return names;
}

}  // namespace xTest
