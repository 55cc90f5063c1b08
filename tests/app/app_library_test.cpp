#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/test_application.h"
#include "app/scene_control.h"
#include "app/user_property.h"
#include "base/global_module.h"
#include "script/base.h"
#include "support/throwing_handler.h"
#include "ui/dialog.h"
#include "ui/dialog_class.h"
#include "ui/ui_script.h"

namespace {

template <class eRecord>
std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    for (const eRecord& record : eRecord::Instances())
        keys.push_back(record.key);
    return keys;
}

// What the library registers where the order is seen: the dialog classes
// in their list, the first control kind, the settings page kind taken first
// in the process by the shutter.
TEST(AppLibrary, RegistersInItsOrder)
{
    EXPECT_EQ(Keys<xUi::eDialogClass>(),
              (std::vector<std::string>{"desktop", "scene_load_game", "shutter_dialog", "options"}));
    for (const xUi::eDialogClass& record : xUi::eDialogClass::Instances())
        delete record.creator();
    EXPECT_EQ(Keys<xSceneControl::eSceneControlKind>(), std::vector<std::string>{"free_fly"});

    const xUserProperty::eUserProperty* shutter = xUserProperty::eUserProperty::Instances().First();
    ASSERT_NE(shutter, nullptr);
    EXPECT_EQ(shutter->Name(), "shutter");
    EXPECT_EQ(shutter->Place(), 7u);
    EXPECT_EQ(shutter->Type(), 0);
    EXPECT_EQ(xUserProperty::UPT_SETTINGS(), 0);
    EXPECT_EQ(shutter->IR_Next(), nullptr);

    // "app" is the ui's, not the engine's.
    EXPECT_NE(xUi::StaticBase().ObjectFind("app"), nullptr);
    EXPECT_EQ(xScript::StaticBase().ObjectFind("app"), nullptr);
}

// The user properties live from the application's start to its end.
TEST(AppLibrary, UserPropertiesLiveWhileTheApplicationRuns)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eTestApplication app;
    EXPECT_EQ(xUserProperty::eUserProperties::Find(), nullptr);
    app.Init();
    EXPECT_NE(xUserProperty::eUserProperties::Find(), nullptr);
    app.Done();
    EXPECT_EQ(xUserProperty::eUserProperties::Find(), nullptr);
}

}  // namespace
