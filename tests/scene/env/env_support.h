#pragma once
// What the environment tests share: preset files written at run time under
// "/set/environment/" (mixed case on the disk), a scene made for the test,
// the render library's haze, light and wind given back afterwards, and a
// listener of the scene's events.
//
//     class MyTest : public xTest::eEnvironmentFixture {};
//     Preset("Set/Environment/Dusk.SET", "{haze {enable}}");
//     Start();                                   // mounted, scene created
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/event.h"
#include "geometry/vec3.h"
#include "render/effect/haze.h"
#include "scene/scene/scene.h"
#include "support/scene_map_fixture.h"

namespace xTest {

// The ids of the events it hears through the global router.
class eHeardEvents : public ::eEventable {
public:
    explicit eHeardEvents(std::initializer_list<uint32_t> ids)
    {
        for (uint32_t id : ids)
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override { heard.push_back(event); }

    std::vector<uint32_t> heard;
};

class eEnvironmentFixture : public eMapFixture {
protected:
    eEnvironmentFixture();
    ~eEnvironmentFixture() override;

    // A preset file: the block "environment" around the body.
    void Preset(const std::string& relative, const std::string& body) const;
    // Mounts the files and creates the scene.
    void Start();

    xScene::eScene scene;

private:
    xRender::eHaze haze_;
    Vec3 direction_;
    eRGBAColor ambient_, diffuse_, specular_;
    float intensity_;
    bool dayLight_;
    float windAmplitude_;
    bool created_ = false;
};

}  // namespace xTest
