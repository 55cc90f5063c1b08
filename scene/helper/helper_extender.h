#pragma once
// Extensions attached to one helper, created by registered kind name. A
// kind's record names the reflection class of the helpers it belongs to and
// whether the editor may offer it; the system registers no kind itself:
//
//     const xHelper::eExtender::eStaticInfo eMarker::static_info(
//         "marker", [] () -> xHelper::eExtender* { return new eMarker; }, "helper");
//     int eMarker::RixFlags() const { return xHelper::HRF_Sublevel | xHelper::HRF_Load; }
#include <cstdint>

#include "rix/server.h"
#include "scene/class_extender.h"
#include "scene/scene_api.h"

namespace xHelper {

class eHelper;
class eSearch;
class eExtender;

// Bits of eExtender::RixFlags.
enum eHelperRixFlag : int32_t {
    HRF_Sublevel = 1,  // served as a level named after the kind
    HRF_Param = 2,     // without HRF_Sublevel: served as one parameter named after the kind
    HRF_Load = 4,      // loaded through reflection when a load names the kind
    HRF_Listed = 8,    // included in listings
};

}  // namespace xHelper

CLASS_EXTENDER_DECLARE(SCENE_API, xHelper::eExtender, 0);

namespace xHelper {

class SCENE_API eExtender : public xRix::eServer, public eClassExtender<eExtender, 0> {
public:
    // A kind's record: its id (position in the list), name and creator,
    // the reflection class of the helpers it extends, and whether the
    // editor never offers it.
    struct SCENE_API eStaticInfo : eClassExtender<eExtender, 0>::eIR_Info {
        eStaticInfo(const char* name, eCreator create, const char* helperClass, bool hidden = false);

        const char* helperClass;
        uint8_t hidden;
    };

    ~eExtender() override;

    // Reports what the extender refers to; nothing in the base.
    virtual void Search(eSearch& search);
    // HRF_ bits; 0 in the base.
    virtual int RixFlags() const;
    virtual void OnAdd(eHelper* helper);
    virtual void OnDelete(eHelper* helper);
    virtual void OnPaint(eHelper* helper);
    const eStaticInfo& E_StaticInfo() const override = 0;

    // The first kind of exactly that name, or null.
    static const eStaticInfo* FindKind(const char* name);
};

}  // namespace xHelper
