// The contact notification stored, read back, kept and shown to scripts,
// and the pushing property's sum of one quant.
#include <gtest/gtest.h>

#include <memory>

#include "base/global_module.h"
#include "loombase/quant.h"
#include "rix/service.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_pushing.h"
#include "scene/scene_fixture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

class ContactNotify : public testing::Test {
protected:
    // A position shown to scripts reads the land types, which live with
    // the scene's modules.
    ~ContactNotify() override { GlobalDestroy("scene"); }

    static std::unique_ptr<eNotifyScript> Read(const string& text)
    {
        xTest::eTextReader in(text);
        return eNotifyScript::Create(in.reader);
    }
    static std::string Stored(const eNotifyScript& notify)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { notify.Store(w); });
    }

    xTest::eSceneFixture scene;
};

TEST_F(ContactNotify, ItsValuesAreStoredInOrderAndReadBackInAnyOrder)
{
    NS_Contact contact;
    contact.normal.data = Vec3(0, 1, 0);
    contact.direction.data = Vec3(0, -1, 0);
    contact.position.data = Vec3(1, 2, 3);
    contact.speed.data = -1.5f;
    const std::string text = Stored(contact);
    EXPECT_EQ(text, "contact 0xffff\r\n {normal 0 1 0}\r\n{direction 0 -1 0}\r\n{position 1 2 3}\r\n{volume \"\"}\r\n"
                    "{effector 0xffff}\r\n{speed -1.5}\r\n");
    xTest::eThrowingHandlerGuard guard;
    EXPECT_EQ(Stored(*Read(text)), text);
    EXPECT_EQ(Stored(*Read("contact 0xFFFF {speed -1.5} {mass 2} {position 1 2 3} {direction 0 -1 0} {normal 0 1 0}")),
              text);
    // The defaults: the direction points up.
    EXPECT_EQ(Stored(*Read("contact 0xFFFF")), "contact 0xffff\r\n {normal 0 0 0}\r\n{direction 0 0 1}\r\n"
                                              "{position 0 0 0}\r\n{volume \"\"}\r\n{effector 0xffff}\r\n{speed 0}\r\n");
}

TEST_F(ContactNotify, NumbersThatAreNoFiniteNumbersAreErrorsWithTheirLine)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"contact 0xFFFF\n{normal 0 1e39 0}", "(2): \"normal\" holds a number out of range"},
        {"contact 0xFFFF\n{speed 1}\n{direction -1e39 0 0}", "(3): \"direction\" holds a number out of range"},
        {"contact 0xFFFF\n{position 0 0 1e39}", "(2): \"position\" holds a number out of range"},
        {"contact 0xFFFF\n{speed -1e39}", "(2): \"speed\" holds a number out of range"},
    };
    for (const auto& c : cases) {
        const string error = xTest::ErrorTextOf([&] { Read(c.text); });
        EXPECT_NE(error.find(c.error), string::npos) << error;
    }
}

TEST_F(ContactNotify, CopiesTakeEveryValueAndAKeptOneLetsTheEffectorGo)
{
    eEntity subject, striker;
    NS_Contact contact(&subject);
    contact.NoSend();
    contact.effector.data = &striker;
    contact.normal.data = Vec3(1, 0, 0);
    contact.speed.data = 4;
    const std::unique_ptr<eNotifyScript> copy = contact.GetCopy();
    Vec3 normal;
    eEntity* effector = nullptr;
    EXPECT_TRUE(copy->GetMember("normal", normal));
    EXPECT_TRUE(copy->GetMember("effector", effector));
    EXPECT_EQ(normal, Vec3(1, 0, 0));
    EXPECT_EQ(effector, &striker);
    // Scripts see the speed, not the normal.
    xRix::eValue value;
    EXPECT_TRUE(xRix::xService::Get(&contact, "speed_kph", &value, &typeid(float)));
    EXPECT_FALSE(xRix::xService::Get(&contact, "normal", &value, &typeid(Vec3)));

    copy->Frozen(true);
    EXPECT_TRUE(copy->GetMember("effector", effector));
    EXPECT_EQ(effector, nullptr);
}

TEST(Pushing, TheMassIsTheSumOfTheCurrentQuant)
{
    const uint32_t savedClock = eQuantImpl::current;
    eEntity unit, bystander;
    EXPECT_EQ(ePushing::Find(&unit), nullptr);
    EXPECT_EQ(ePushing::Get(&unit)->Mass(), 0.0f);
    ePushing* pushing = ePushing::Create(&unit);
    EXPECT_EQ(ePushing::New(&unit), pushing);
    EXPECT_EQ(ePushing::Find(&unit), pushing);
    pushing->Add(3);
    pushing->Add(5);
    EXPECT_EQ(ePushing::Get(&unit)->Mass(), 8.0f);
    eQuantImpl::current += 40;
    EXPECT_EQ(pushing->Mass(), 0.0f);
    pushing->Add(2);
    EXPECT_EQ(pushing->Mass(), 2.0f);
    EXPECT_EQ(ePushing::Get(&bystander)->Mass(), 0.0f);
    eQuantImpl::current = savedClock;
}

}  // namespace
