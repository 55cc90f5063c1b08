#pragma once
// Static registries: singly linked lists of records that link themselves in.
//
// A record class derives from eIntrusiveRegistrator<Record, Base>; every
// record appends itself to the end of its registry's list when it is
// constructed (normally during static initialisation) and unlinks itself when
// it is destroyed. Base tells registries over the same record type apart.
//
// The list head is process-wide state, so it exists in exactly one library:
// the one that owns the registry. Its header declares the head with
// INTRUSIVE_REGISTRY_DECLARE, and one .cpp of that library defines it with
// INTRUSIVE_REGISTRY (base/intrusive_registrator_head.h):
//
//     // view.h
//     class eView;
//     INTRUSIVE_REGISTRY_DECLARE(RENDER_API, eIntrusiveRegInfo<eView, const char*>, eView);
//     class RENDER_API eView : public eIR_Item<eView, const char*> { ... };
//
//     // view.cpp
//     INTRUSIVE_REGISTRY(RENDER_API, eIntrusiveRegInfo<eView, const char*>, eView);
//
//     // any library
//     static eIntrusiveRegInfo<eView, const char*> info("portal", [] () -> eView* { ... });
//
// The head is created on its first use and then registers the registry's
// type with StaticChecker, so a head defined in two libraries is reported at
// load time.
#include <cstring>
#include <utility>

template <class T, class Base = T>
class eIntrusiveRegistrator {
public:
    // The head of one registry's list, in order of registration.
    class eHead {
    public:
        class iterator {
        public:
            explicit iterator(eIntrusiveRegistrator* record) : record_(record) {}
            T& operator*() const { return *static_cast<T*>(record_); }
            T* operator->() const { return static_cast<T*>(record_); }
            iterator& operator++()
            {
                record_ = record_->next_;
                return *this;
            }
            bool operator==(const iterator& other) const { return record_ == other.record_; }

        private:
            eIntrusiveRegistrator* record_;
        };

        T* First() const { return first_ ? static_cast<T*>(first_) : nullptr; }
        iterator begin() const { return iterator(first_); }
        iterator end() const { return iterator(nullptr); }

    private:
        friend class eIntrusiveRegistrator;
        eIntrusiveRegistrator* first_ = nullptr;
        eIntrusiveRegistrator* last_ = nullptr;
    };

    // The registry's list head; defined once, by the owning library.
    static eHead& Instances();
    struct eDef {
        static eHead& Get() { return Instances(); }
    };

    // The record registered after this one, or null.
    T* IR_Next() const { return next_ ? static_cast<T*>(next_) : nullptr; }

protected:
    eIntrusiveRegistrator() { Link(); }
    // A copy is a record of its own.
    eIntrusiveRegistrator(const eIntrusiveRegistrator&) { Link(); }
    eIntrusiveRegistrator& operator=(const eIntrusiveRegistrator&) { return *this; }
    ~eIntrusiveRegistrator()
    {
        eHead& head = Instances();
        eIntrusiveRegistrator* previous = nullptr;
        for (eIntrusiveRegistrator* record = head.first_; record; previous = record, record = record->next_) {
            if (record != this)
                continue;
            (previous ? previous->next_ : head.first_) = next_;
            if (head.last_ == this)
                head.last_ = previous;
            break;
        }
    }

private:
    void Link()
    {
        eHead& head = Instances();
        (head.last_ ? head.last_->next_ : head.first_) = this;
        head.last_ = this;
    }

    eIntrusiveRegistrator* next_ = nullptr;
};

// Declares, in the owning library's header, the head of the registry
// eIntrusiveRegistrator<Record, Base>: INTRUSIVE_REGISTRY_DECLARE(API, Record, Base).
#define INTRUSIVE_REGISTRY_DECLARE(API, ...)                                                                \
    template <>                                                                                             \
    API eIntrusiveRegistrator<__VA_ARGS__>::eHead& eIntrusiveRegistrator<__VA_ARGS__>::Instances()

// The registration record of a class in a registry by key: the key (a name,
// or a number) and a function that creates a new object of the class.
template <class T, class Key = const char*>
class eIntrusiveRegInfo : public eIntrusiveRegistrator<eIntrusiveRegInfo<T, Key>, T> {
public:
    using eCreator = T* (*)();

    eIntrusiveRegInfo(Key key, eCreator creator) : key(key), creator(creator) {}

    Key key;
    eCreator creator;
};

namespace xIntrusive {
// Names are compared byte for byte; other keys with ==.
inline bool SameKey(const char* a, const char* b) { return a && b ? std::strcmp(a, b) == 0 : a == b; }
template <class Key>
bool SameKey(const Key& a, const Key& b)
{
    return a == b;
}
}  // namespace xIntrusive

// The base of a class registered by key with records of type Info (which
// have the fields key and creator): the registry and creation by key.
template <class Info>
class eIR_ItemEx {
public:
    using eInfo = Info;
    using eKey = decltype(Info::key);

    virtual const Info* IR_Info() const = 0;
    virtual eKey IR_Id() const = 0;
    virtual ~eIR_ItemEx() = default;

    static auto& IR_Infos() { return Info::Instances(); }

    // A new object of the class first registered under the key, or null.
    static auto IR_Create(eKey key) -> decltype(std::declval<const Info&>().creator())
    {
        for (const Info& info : IR_Infos())
            if (xIntrusive::SameKey(info.key, key))
                return info.creator();
        return nullptr;
    }
};

// The base of a class registered by key with eIntrusiveRegInfo records.
template <class T, class Key = const char*>
class eIR_Item : public eIR_ItemEx<eIntrusiveRegInfo<T, Key>> {};
