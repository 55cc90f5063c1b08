// The material's reflected parameters: only the groups its external
// parameters show, and the change tags of what a request changed.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;

// Serves one material and keeps the change tags of its last answer.
class eMaterialServer : public xRix::eServer {
public:
    eMaterialServer() : material(Create("simple")) {}
    ~eMaterialServer() override { ReleaseReference(material); }
    void RIX_Handle() override { changes = material->RIX_Handle(); }

    eMaterial* material;
    uint32_t changes = 0;
};

template <class T>
bool SetTo(eMaterialServer& server, const char* path, const T& value)
{
    xRix::eValue boxed;
    xRix::Pack(value, &boxed);
    return xRix::xService::Set(&server, path, boxed, &typeid(T));
}

TEST(MaterialReflection, OnlyTheShownGroupsAnswerAndGroupMeshChangesAreTagged)
{
    eMaterialServer server;
    // Nothing shown: nothing answers.
    EXPECT_FALSE(SetTo(server, "local_light", true));
    EXPECT_FALSE(SetTo(server, "luminosity/glow", true));
    for (const int id : {int(EP_LOCAL_LIGHT), int(EP_DEPEND_ON_WIND), int(EP_LUMINOSITY)})
        server.material->ExternalParams().Flag(id, true);

    const uint32_t groupMesh = uint32_t(EPC_GROUP_MESH.Value());
    EXPECT_EQ(groupMesh, 1u);
    struct eCase {
        const char* path;
        bool value;
        uint32_t changes;
    };
    const eCase cases[] = {
        {"local_light", true, 0},
        {"depend_on_wind", true, groupMesh},
        {"depend_on_wind", true, 0},  // no change
        {"luminosity/glow", true, groupMesh},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(SetTo(server, c.path, c.value));
        EXPECT_EQ(server.changes, c.changes);
    }
    EXPECT_TRUE(server.material->LinkedLight());
    EXPECT_EQ(server.material->GeometryType(), int(GT_WIND));
    EXPECT_TRUE(server.material->LuminosityGlow());
    ASSERT_TRUE(SetTo(server, "luminosity/color", eRGBAColor(10, 20, 30, 255)));
    EXPECT_EQ(server.changes, groupMesh);
    EXPECT_EQ(server.material->Luminosity(), eRGBAColor(10, 20, 30, 255));

    // The wind switch is shown only for simple and wind-driven geometry.
    server.material->GeometryType(GT_SPRITE);
    EXPECT_FALSE(SetTo(server, "depend_on_wind", false));
    EXPECT_EQ(server.material->GeometryType(), int(GT_SPRITE));
}

}  // namespace
