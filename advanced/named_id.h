#pragma once
// Named ids: small numbers that stand for registered names, so that a name
// compares and travels as a number while files keep the name.
//
// Each kind of id has its own list of names; an id is the position of its
// name in that list, from 0, in order of registration, and never changes.
// The list is process-wide state, so the library that owns the kind declares
// it in its header and defines it in one .cpp:
//
//     // channel.h
//     struct eChannelInfo;
//     NAMED_ID_LIST_DECLARE(FLOW_API, eChannelInfo, unsigned long, 32);
//     // channel.cpp
//     NAMED_ID_LIST(FLOW_API, eChannelInfo, unsigned long, 32);
//     // anywhere
//     eNamedId<eChannelInfo, unsigned long, 32> alpha("alpha");   // registers or finds
//     writer << alpha;                                             // "alpha"
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "advanced/advanced_api.h"
#include "base/string.h"
#include "io/sdl_fwd.h"

class ADVANCED_API eNamedIdBase {
public:
    // One registered name and the data given with it.
    struct eRegInfo {
        string name;
        const void* data = nullptr;
    };
    using eList = std::vector<eRegInfo>;

    // No limit on the number of names.
    static constexpr unsigned int noLimit = ~0u;

    // The id of the name (null counts as empty): its index when registered
    // already (data is then ignored), else the next index with (name, data)
    // appended. An index at or past limit is an error naming the kind; the
    // registration stands all the same.
    static int Register(const char* name, eList& list, unsigned int limit, const std::type_info& kind,
                        const void* data);
    // The index of the name, compared byte for byte; an unregistered name is
    // an error, and -1.
    static int Find(const char* name, const eList& list, const std::type_info& kind);
    // Reads one string: -1 for an empty one, otherwise its Find.
    static int Load(xIo::xSdl::eReader& reader, const eList& list, const std::type_info& kind);
    // Writes the name (empty for null) as a string.
    static void Store(xIo::xSdl::eWriter& writer, const char* name);
};

// An id of the kind T, held as an Id; Limit is the number of ids the kind
// may hold, -1 for no limit. The default id (-1) stands for no name.
template <class T, class Id = unsigned long, int64_t Limit = -1>
class eNamedId {
public:
    // The kind's list, defined by the owning library (NAMED_ID_LIST).
    struct eDef {
        static eNamedIdBase::eList& Get();
    };

    eNamedId() = default;
    // Registers the name, or finds it when registered already.
    explicit eNamedId(const char* name, const void* data = nullptr)
        : id_(Id(eNamedIdBase::Register(name, eDef::Get(), LimitValue(), typeid(T), data)))
    {
    }
    // The id of a registered name; an unregistered one is an error.
    static eNamedId Find(const char* name) { return FromIndex(eNamedIdBase::Find(name, eDef::Get(), typeid(T))); }

    Id GetId() const { return id_; }
    bool Valid() const { return id_ != Id(-1); }
    // The registered name, or null for no id.
    const char* Name() const { return Valid() ? eDef::Get()[size_t(id_)].name.c_str() : nullptr; }
    const void* Data() const { return Valid() ? eDef::Get()[size_t(id_)].data : nullptr; }

    bool operator==(const eNamedId& other) const { return id_ == other.id_; }

    friend xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eNamedId& id)
    {
        eNamedIdBase::Store(writer, id.Name());
        return writer;
    }
    friend xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eNamedId& id)
    {
        id = FromIndex(eNamedIdBase::Load(reader, eDef::Get(), typeid(T)));
        return reader;
    }

private:
    static constexpr unsigned int LimitValue() { return Limit < 0 ? eNamedIdBase::noLimit : unsigned(Limit); }
    static eNamedId FromIndex(int index)
    {
        eNamedId id;
        id.id_ = Id(index);
        return id;
    }

    Id id_ = Id(-1);
};

// Declares, in the owning library's header, the list of the kind
// eNamedId<T, Id, Limit>: NAMED_ID_LIST_DECLARE(API, T, Id, Limit).
#define NAMED_ID_LIST_DECLARE(API, ...) \
    template <>                         \
    API eNamedIdBase::eList& eNamedId<__VA_ARGS__>::eDef::Get()

// Defines the list, once, in one .cpp of the owning library.
#define NAMED_ID_LIST(API, ...)                                 \
    template <>                                                 \
    API eNamedIdBase::eList& eNamedId<__VA_ARGS__>::eDef::Get() \
    {                                                           \
        static eNamedIdBase::eList list;                        \
        return list;                                            \
    }
