// The collector of global modules: one per process, in the base library.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "base/global_module.h"

namespace {

constexpr char kFile[] = "global_collector";
constexpr xDebug::eWhere kNotCreated{kFile, 187};
constexpr xDebug::eWhere kCreatedIllegally{kFile, 235};
constexpr xDebug::eWhere kDestroyedIllegally{kFile, 242};
// Announces that the process is closing.
constexpr uint32_t kCloseEvent = 24;

// A pair of functions has a null factory; a module has a factory and null create and destroy.
// Create and Destroy tell the two apart by these pointers.
struct eRecord {
    int kind;
    int order;
    eGlobalModule* (*factory)();
    void (*create)();
    void (*destroy)();
    int id;
    string group;
};

// Raises a counter for as long as it lives.
class eRaise {
public:
    explicit eRaise(int& counter) : counter_(counter) { ++counter_; }
    ~eRaise() { --counter_; }
    eRaise(const eRaise&) = delete;
    eRaise& operator=(const eRaise&) = delete;

private:
    int& counter_;
};

class eGlobalCollector : public eEventable {
public:
    eGlobalCollector() { SetHandler(kCloseEvent, true); }

    int Add(const eRecord& record)
    {
        // An id is the record's index, so records_ and instances_ grow together and no record is
        // ever removed; the id passed in is overwritten.
        const int id = int(records_.size());
        records_.push_back(record);
        records_.back().id = id;
        instances_.resize(records_.size(), nullptr);
        return id;
    }

    void Create(const string& group)
    {
        for (const int id : Group(group)) {
            const eRecord& record = records_[size_t(id)];
            // A module of kind 1 waits for Get, and one that is already in the table is left as it
            // is.
            if (record.create)
                record.create();
            else if (record.factory && record.kind != 1 && !Find(id))
                Make(id);
        }
    }

    void Destroy(const string& group)
    {
        const std::vector<int> ids = Group(group);
        for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
            const eRecord& record = records_[size_t(*id)];
            if (record.destroy) {
                record.destroy();
            } else if (eGlobalModule* module = Find(*id)) {
                // Cleared before the delete, so that a Find made by the destructor gives null
                // instead of a module half destroyed.
                instances_[size_t(*id)] = nullptr;
                eRaise destroying(destroying_);
                delete module;
            }
        }
    }

    eGlobalModule* Get(int id)
    {
        if (!InTable(id))
            return nullptr;
        if (eGlobalModule* module = instances_[size_t(id)])
            return module;
        if (records_[size_t(id)].kind == 2)
            xDebug::Error(kNotCreated, "GlobalCollector: module not created");
        return Make(id);
    }

    eGlobalModule* Find(int id) const { return InTable(id) ? instances_[size_t(id)] : nullptr; }

    bool Creating() const { return creating_ > 0; }
    bool Destroying() const { return destroying_ > 0; }

    // While the process closes, every look-up finds nothing; nothing is
    // destroyed.
    void HandleEvent(eEvent& event) override
    {
        // Emptying the table, rather than nulling its entries, makes InTable refuse the ids, so
        // Get does not make the modules anew.
        if (static_cast<uint32_t>(event) == kCloseEvent)
            instances_.clear();
    }

private:
    bool InTable(int id) const { return id >= 0 && size_t(id) < instances_.size(); }

    // The ids of the group's records, by ascending order; equal orders keep
    // the order of registration.
    std::vector<int> Group(const string& group) const
    {
        std::vector<int> ids;
        for (const eRecord& record : records_)
            if (record.group == group)
                ids.push_back(record.id);
        // In the group "app", for example, order -10000 runs before order 0. Static initialisers
        // of different files have no fixed sequence, so records that depend on each other need
        // different orders.
        std::stable_sort(ids.begin(), ids.end(),
                         [this](int a, int b) { return records_[size_t(a)].order < records_[size_t(b)].order; });
        return ids;
    }

    eGlobalModule* Make(int id)
    {
        eGlobalModule* (*factory)() = records_[size_t(id)].factory;
        // Create comes here without checking the table, which is empty once the process closes.
        if (!factory || !InTable(id))
            return nullptr;
        eGlobalModule* module;
        {
            eRaise creating(creating_);
            module = factory();
        }
        // Stored before GM_Create, so that a module fetched there which asks back for this one
        // gets it, not a second instance. A constructor must not ask for its own id: that would
        // run the factory again.
        instances_[size_t(id)] = module;
        module->GM_Create();
        return module;
    }

    std::vector<eRecord> records_;
    std::vector<eGlobalModule*> instances_;
    // Counters rather than flags: a constructor may fetch another module, and when that inner Make
    // ends, 2 falls to 1 and the outer one still counts as creating.
    int creating_ = 0;
    int destroying_ = 0;
};

eGlobalCollector& Collector()
{
    // Made on first use, since registrators in other files may run before this file's own statics
    // are initialised.
    static eGlobalCollector collector;
    return collector;
}

}  // namespace

eGlobalModule::eRegistrator::eRegistrator(const char* group, void (*create)(), void (*destroy)(), int order)
{
    Collector().Add({0, order, nullptr, create, destroy, 0, group});
}

eGlobalModule::eRegistrator::eRegistrator(const char* group, int* id, eGlobalModule* (*factory)(),
                                          const eGM_Info& info)
{
    const int added = Collector().Add({info.kind, info.order, factory, nullptr, nullptr, 0, group});
    if (id)
        *id = added;
}

eGlobalModule::eGlobalModule()
{
    // Make raises the counter around the factory call; a module constructed with no factory
    // running finds it at 0 and is reported.
    if (!Collector().Creating())
        xDebug::Error(kCreatedIllegally, "GlobalCollector: trying to create global module by illeal way");
}

eGlobalModule::~eGlobalModule()
{
    if (!Collector().Destroying())
        xDebug::Error(kDestroyedIllegally, "GlobalCollector: trying to destroy global module by illeal way");
}

eGlobalModule* eGlobalModule::GM_Get(int id) { return Collector().Get(id); }

eGlobalModule* eGlobalModule::GM_Find(int id) { return Collector().Find(id); }

void GlobalCreate(const string& group) { Collector().Create(group); }

void GlobalDestroy(const string& group) { Collector().Destroy(group); }
