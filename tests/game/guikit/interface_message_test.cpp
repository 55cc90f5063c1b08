// Interface messages: parameters, the dump, the address and type names.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "../support/log_capture.h"
#include "component_classes.h"
#include "game/guikit/guikit_interface_message.h"

namespace {

// Checks that message type ids and names map both ways, then takes one message object through its
// life: filling its fixed array of parameter slots, clearing it, dumping it as text and detaching
// its target. Two failure styles appear: a parameter too many is asserted and refused while the
// program goes on, whereas reading past the count ends the process. The slots outlive a clear, so
// the parameter count alone says which of them are in use.
TEST(MessageTypes, NamesBothWays)
{
    const std::pair<int32_t, const char*> names[] = {
        {0, "MT_PROPERTIES_CHANGE"}, {24, "MT_KEYDOWN"}, {51, "MT_ITEM_CHECK"}, {54, "MT_EDIT_ENTER"}};
    for (const auto& [id, name] : names) {
        EXPECT_STREQ(GUI::MessageTypeToName(id), name);
        EXPECT_EQ(GUI::MessageTypeFromName(name), id);
    }
    // 55 is the id right after MT_EDIT_ENTER (54) and -1 lies just below the first, so both ends
    // of the name table are covered.
    for (int32_t unknown : {55, -1, 1000})
        EXPECT_STREQ(GUI::MessageTypeToName(unknown), "Не зарегистрированный тип сообщения.");
    // The lookup is exact: neither a change of case nor a trailing blank is forgiven, and -1
    // stands for no match.
    for (const char* text : {"", "mt_keydown", "MT_KEYDOWN "})
        EXPECT_EQ(GUI::MessageTypeFromName(text), -1);
}

TEST(InterfaceMessage, SixtyNineParametersAtMostAndClearingKeepsTheSlots)
{
    auto message = std::make_unique<GUI::InterfaceMessage>();
    // Fills slots 0 to 68, each named after its own index, which lets the check on "p3" below tell
    // which slot it reads.
    for (int i = 0; i < 69; ++i)
        message->AddParameter("p" + std::to_string(i), GUI::PropertyValue::Int(i));
    EXPECT_EQ(message->GetParameterCount(), 69);
    {
        // The assertion's box, answered Cancel: the call goes on.
        OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
        LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
        message->AddParameter("p69", GUI::PropertyValue::Int(69));
        ASSERT_FALSE(errors.Lines().empty());
        EXPECT_NE(errors.Lines()[0].find(") : AssertEx(Too much parameters in message. Increase parameter count) failed"),
                  std::string::npos)
            << errors.Lines()[0];
        EXPECT_NE(errors.Lines().back().find("AssertEx failed, last_parameter_index < MESSAGE_PARAM_SIZE - 1, "),
                  std::string::npos)
            << errors.Lines().back();
    }
    EXPECT_EQ(message->GetParameterCount(), 69);
    // The refused parameter leaves nothing behind: slot 69 exists but was never named.
    EXPECT_TRUE(message->parameters[69].name.empty());
    message->ClearParameters();
    EXPECT_EQ(message->GetParameterCount(), 0);
    // Clearing resets the count and leaves old names in place, so code that reads the array
    // directly must respect the count.
    EXPECT_EQ(message->parameters[3].name, "p3");
    message->AddParameter("first", GUI::PropertyValue::Bool(true));
    EXPECT_EQ(message->GetParameterByIndex(0).name, "first");
    EXPECT_TRUE(message->GetParameterValueByIndex(0).boolValue);
}

TEST(InterfaceMessage, TheDumpWritesTypedParametersOnly)
{
    auto message = std::make_unique<GUI::InterfaceMessage>();
    message->type = GUI::MT_PROPERTIES_CHANGE;
    message->windowName = "main_menu";
    message->componentName = "ok_button";
    message->AddParameter("left", GUI::PropertyValue::Int(5));
    // A default value has no type; the parameter is stored, yet its name never reaches the dump.
    message->AddParameter("untyped", GUI::PropertyValue());
    std::ostringstream out;
    message->Dump(out);
    EXPECT_EQ(out.str(), "*\nMT_PROPERTIES_CHANGE main_menu ok_button\nleft  int 5\n\n\n");

    std::ostringstream failed;
    // The stream is broken before the dump starts, so every write fails and exactly one error line
    // must report it.
    failed.setstate(std::ios::badbit);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    message->Dump(failed);
    EXPECT_EQ(failed.str(), "");
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("[GUI][Dump()] Streaming error!\r\n"), std::string::npos) << errors.Lines()[0];
}

class InterfaceMessageTarget : public GuiTest::ComponentTest {};

TEST_F(InterfaceMessageTarget, DetachingATargetKeepsItsName)
{
    auto button = MakeBox("ok_button");
    auto message = std::make_unique<GUI::InterfaceMessage>();
    message->targetComponent = button.get();
    message->DetachTarget();
    EXPECT_EQ(message->componentName, "ok_button");
    EXPECT_EQ(message->targetComponent, nullptr);
    // With no target left, a second detach must not overwrite the name.
    message->componentName = "by_name";
    message->DetachTarget();
    EXPECT_EQ(message->componentName, "by_name");
}

TEST(InterfaceMessageDeathTest, AnIndexPastTheCountIsFatal)
{
    // The threadsafe style runs the test program anew for each death check instead of continuing
    // from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto message = std::make_unique<GUI::InterfaceMessage>();
    EXPECT_EXIT(message->GetParameterByIndex(0), testing::ExitedWithCode(1),
                "InterfaceMessage::GetParameterByIndex : выход за пределы количества параметров!");
    // One parameter makes 0 the last valid index, so 1 is the first fatal one.
    message->AddParameter("a", GUI::PropertyValue::Int(1));
    EXPECT_EXIT(message->GetParameterValueByIndex(1), testing::ExitedWithCode(1),
                "InterfaceMessage::GetParameterValueByIndex : выход за пределы количества параметров!");
}

}  // namespace
