#pragma once
// Global modules: process-wide services that libraries offer each other
// without knowing each other.
//
// A module is a subclass of eGlobalModule registered under a group name with
// a factory; a pair of functions may be registered under a group name too.
// The application creates and destroys whole groups by name; code fetches a
// module by its id, creating it on demand:
//
//     class eClockModule : public eGlobalModule {
//     public:
//         static eClockModule* Get() { return static_cast<eClockModule*>(GM_Get(id)); }
//         int GM_Id() const override { return id; }
//         static int id;
//     };
//     int eClockModule::id = -1;
//     static eGlobalModule::eRegistrator clockModule(
//         "app", &eClockModule::id, []() -> eGlobalModule* { return new eClockModule; }, {0, 0});
//
// Modules are made and deleted by the collector only. Registration happens
// during static initialisation; everything else runs on the main thread.
#include "base/base_api.h"
#include "base/string.h"

class BASE_API eGlobalModule {
public:
    // Kind 0: created with its group and on demand; kind 1: on demand only;
    // kind 2: with its group only (asking for it earlier is an error).
    struct eGM_Info {
        int kind;
        int order;
    };

    // Adds a record to the collector; within a group, records run in
    // ascending order (registration order among equal orders) when the group
    // is created, and in the reverse order when it is destroyed.
    struct BASE_API eRegistrator {
        // A pair of functions (kind 0); either may be null.
        eRegistrator(const char* group, void (*create)(), void (*destroy)(), int order);
        // A module; its id is stored through the id pointer.
        eRegistrator(const char* group, int* id, eGlobalModule* (*factory)(), const eGM_Info& info);
    };

    eGlobalModule(const eGlobalModule&) = delete;
    eGlobalModule& operator=(const eGlobalModule&) = delete;
    virtual ~eGlobalModule();
    // Called right after the collector made the instance.
    virtual void GM_Create() {}
    // The module's id: each module class answers with its static id.
    virtual int GM_Id() const = 0;

protected:
    eGlobalModule();

    // The instance, created on demand; null for an id outside the table.
    static eGlobalModule* GM_Get(int id);
    // The instance or null; never creates.
    static eGlobalModule* GM_Find(int id);
};

// Creates the group's modules and calls its create functions.
BASE_API void GlobalCreate(const string& group);
// Calls the group's destroy functions and deletes its modules, in reverse.
BASE_API void GlobalDestroy(const string& group);
