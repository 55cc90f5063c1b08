#include <memory>
#include <string>
#include <vector>

#include "platform/render_recorder.h"
#include "qx_test_application.h"
#include "qx_theora/qx/qx_devices.h"
#include "qx_theora/qx/qx_list.h"
#include "qx_theora/qx/qx_process_lists.h"
#include "qx_theora/qx/qx_vector.h"

namespace {

using qxTest::TestApplication;
using Messages = std::vector<std::string>;

class Device : public qx::IHW3DDevice {
public:
    Device(std::vector<int>& asked, int id, IDirect3DDevice9* device)
        : asked_(asked), id_(id), device_(device)
    {
        qx::deviceSubscribers().registerObject(this);
    }
    IDirect3DDevice9* getDevice() override
    {
        asked_.push_back(id_);
        return device_;
    }
    void onNotify() override { asked_.push_back(-id_); }

private:
    std::vector<int>& asked_;
    int id_;
    IDirect3DDevice9* device_;
};

TEST(QxSubscribers, DevicesAreAskedInRegistrationOrder)
{
    TestApplication application;
    EXPECT_EQ(qx::findDevice(), nullptr);
    xPlatform::eRecordingDevice second, third;
    std::vector<int> asked;
    {
        Device one(asked, 1, nullptr), two(asked, 2, &second), three(asked, 3, &third);
        EXPECT_EQ(qx::findDevice(), &second);
        EXPECT_EQ(asked, (std::vector<int>{1, 2}));
        asked.clear();
        qx::notifyDevices();
        EXPECT_EQ(asked, (std::vector<int>{-1, -2, -3}));
        asked.clear();
        {
            Device gone(asked, 4, nullptr);
        }
        qx::SubscriberList& devices = qx::deviceSubscribers();
        ASSERT_TRUE(devices.beginExecution());
        // A second enumeration of the same source while one runs is reported.
        devices.beginExecution();
        EXPECT_EQ(application.messages(), (Messages{"2nd enumerator call"}));
        std::vector<qx::EventBase*> walked;
        while (qx::EventBase* subscriber = devices._getNext())
            walked.push_back(subscriber);
        EXPECT_EQ(devices._getNext(), nullptr);
        devices.endExecution();
        EXPECT_EQ(walked, (std::vector<qx::EventBase*>{&one, &two, &three}));
    }
    // All three unregistered themselves: the chain is empty again.
    EXPECT_EQ(qx::findDevice(), nullptr);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(application.reports.size(), 1u);
}

struct Listener : qx::EventBase {};

TEST(QxSubscribers, UnregisteringRelinksTheChain)
{
    TestApplication application;
    qx::SubscriberList source;
    EXPECT_FALSE(source.beginExecution());
    EXPECT_EQ(source._getNext(), nullptr);
    source.endExecution();
    auto first = std::make_unique<Listener>(), middle = std::make_unique<Listener>(),
         last = std::make_unique<Listener>();
    for (Listener* listener : {first.get(), middle.get(), last.get()})
        source.registerObject(listener);
    middle.reset();
    auto walk = [&] {
        std::vector<qx::EventBase*> walked;
        if (source.beginExecution()) {
            while (qx::EventBase* subscriber = source._getNext())
                walked.push_back(subscriber);
            source.endExecution();
        }
        return walked;
    };
    EXPECT_EQ(walk(), (std::vector<qx::EventBase*>{first.get(), last.get()}));
    first.reset();
    last.reset();
    EXPECT_TRUE(walk().empty());
    source.registerObject(nullptr);
    EXPECT_EQ(application.messages(), (Messages{"Wrong collection object"}));
}

TEST(QxSubscribers, The51stSourceIsRefused)
{
    TestApplication application;
    // The module's own source takes its place in the table first.
    Listener device;
    qx::deviceSubscribers().registerObject(&device);
    static qx::SubscriberList sources[50];
    static Listener listeners[50];
    int32_t free = 50 - qx::subscriberSourceCount();
    for (int32_t i = 0; i < free; ++i)
        sources[i].registerObject(&listeners[i]);
    EXPECT_TRUE(application.reports.empty());
    EXPECT_EQ(qx::subscriberSourceCount(), 50);
    sources[free].registerObject(&listeners[free]);
    EXPECT_EQ(application.messages(), (Messages{"Vector overflow"}));
    EXPECT_FALSE(sources[free].beginExecution());
    // The sources already in the table keep working.
    ASSERT_TRUE(sources[0].beginExecution());
    EXPECT_EQ(sources[0]._getNext(), &listeners[0]);
    sources[0].endExecution();
}

struct Item : qx::ListNode<Item> {
    explicit Item(int v = 0) : value(v) {}
    int value;
};

std::vector<int> values(const qx::List<Item>& list)
{
    std::vector<int> seen;
    for (qx::ListConstEnumerator<Item> e(list); e.valid(); e.next())
        seen.push_back(e.get()->value);
    return seen;
}

TEST(QxList, ANodeMovesBetweenListsAndLeavesOnDestruction)
{
    TestApplication application;
    qx::List<Item> one, two;
    Item a(1), b(2), c(3);
    one.add(&a);
    one.add(&b);
    one.add(&c);
    two.add(&b);
    EXPECT_EQ(one.size(), 2);
    EXPECT_EQ(two.size(), 1);
    EXPECT_EQ(values(one), (std::vector<int>{1, 3}));
    EXPECT_EQ(b.list(), &two);
    {
        Item d(4);
        one.add(&d);
        EXPECT_EQ(values(one), (std::vector<int>{1, 3, 4}));
    }
    EXPECT_EQ(values(one), (std::vector<int>{1, 3}));
    EXPECT_EQ(one.tail(), &c);
    one.remove(&b);
    Item loose(5);
    one.remove(&loose);
    EXPECT_EQ(application.messages(), (Messages{"Item is not a member of this list"}));
    qx::ListEnumerator<Item> e(two);
    e.next();
    e.next();
    EXPECT_EQ(application.messages().back(), "ListEnumeration was finished");
    two.remove(&b);
    one.remove(&a);
    one.remove(&c);
}

struct Owned : qx::AutoListNode<Owned> {
    Owned(qx::List<Owned>& list, int& alive) : qx::AutoListNode<Owned>(list), alive_(alive) { ++alive_; }
    ~Owned() override { --alive_; }
    int& alive_;
};

TEST(QxList, AnAutoListDeletesWhatIsLeftAndAPlainListLetsGo)
{
    TestApplication application;
    int alive = 0;
    {
        qx::AutoList<Owned> list;
        new Owned(list, alive);
        new Owned(list, alive);
        EXPECT_EQ(list.size(), 2);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(application.messages(), (Messages{"Some objects was not deleted from list"}));
    Item kept(1);
    {
        qx::List<Item> list;
        list.add(&kept);
    }
    EXPECT_EQ(kept.list(), nullptr);
    EXPECT_EQ(application.messages().size(), 2u);
}

TEST(QxProcessLists, ListenersJoinTheirList)
{
    struct Watcher : qx::IWindowMsg {
        bool onMessage(const qx::WindowMessage& message) override { return message.message == 5; }
    } watcher;
    qx::windowMsgListeners().add(&watcher);
    EXPECT_EQ(qx::windowMsgListeners().head(), &watcher);
    EXPECT_TRUE(qx::windowMsgListeners().head()->onMessage({nullptr, 5, 0, 0}));
}

TEST(QxVector, FixedVectorRefusesBeyondItsCapacity)
{
    TestApplication application;
    qx::Vector<int, 3> items;
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(items.pushBack(i));
    EXPECT_FALSE(items.pushBack(4));
    items.erase(0);
    EXPECT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], 2);
    EXPECT_EQ(items[1], 3);
    items.erase(2);
    items[2];
    EXPECT_EQ(application.messages(), (Messages{"Vector overflow", "Index out of range", "Index out of range"}));
    EXPECT_EQ(application.reports[2].expression, "index < _size");
}

TEST(QxVector, GrowingVectorDoublesAndKeepsItsItems)
{
    TestApplication application;
    qx::StdVector<std::string> items;
    std::vector<int32_t> capacities;
    for (int i = 0; i < 5; ++i) {
        items.pushBack(std::to_string(i));
        capacities.push_back(items.capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{1, 2, 4, 4, 8}));
    // An item of the vector itself, pushed while it moves.
    items.pushBack(items[0]);
    items.pushBack(items[0]);
    items.pushBack(items[0]);
    items.pushBack(items[1]);
    EXPECT_EQ(items.capacity(), 16);
    EXPECT_EQ(items[8], "1");
    EXPECT_EQ(items[7], "0");
    std::string* next = items.erase(items.begin() + 1);
    EXPECT_EQ(*next, "2");
    EXPECT_EQ(items.size(), 8);
    items.erase(items.end());
    items.resize(0);
    EXPECT_EQ(items.size(), 0);
    EXPECT_EQ(application.messages(), (Messages{"Incorrect Iterator"}));
    int fixed[3] = {1, 2, 3};
    qx::StdVector<int> array(fixed, 3);
    array.pushBack(4);
    EXPECT_EQ(array.size(), 3);
    EXPECT_EQ(application.messages().back(), "Using vector methods in Array Mode");
    qx::StdVector<int> noReserve(qx::StdVector<int>::FLAG_NORESERVE);
    noReserve.reserve(4);
    EXPECT_EQ(application.messages().back(), "Using Reserve in Non Reserve Mode");
}

} // namespace
