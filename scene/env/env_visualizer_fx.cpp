// The weather effect file: its type, its stages' sprites and its scales.
#include <cmath>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/bitmap/bitmap.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/internal/env_visualizer_stage.h"

namespace xScene::xEnvironment {
namespace {

constexpr char kFile[] = "env_weather";
constexpr xDebug::eWhere kMissing{kFile, 219};
constexpr xDebug::eWhere kUnknownType{kFile, 230};
constexpr xDebug::eWhere kUnknownStage{kFile, 239};
constexpr xDebug::eWhere kStageTwice{kFile, 240};
constexpr xDebug::eWhere kBadScale{kFile, __LINE__};

constexpr const char* kStageNames[eVisualizer::STAGE_COUNT] = {"air", "ground", "water"};

// "/texture/fx/" is the default bitmap folder while the file is read, even
// when reading fails on the way.
class eFxBitmapPath {
public:
    eFxBitmapPath() : folder_("/texture/fx/") { xRender::xBitmap::PushDefaultPath(folder_); }
    ~eFxBitmapPath() { xRender::xBitmap::PopDefaultPath(folder_); }
    eFxBitmapPath(const eFxBitmapPath&) = delete;
    eFxBitmapPath& operator=(const eFxBitmapPath&) = delete;

private:
    string folder_;
};

// A scale of the file: a finite number at or above 0, or an error and the
// default kept.
void ReadScale(xIo::xSdl::eReader& reader, const char* key, float* scale)
{
    const float value = reader.GetFloat();
    if (std::isfinite(value) && value >= 0) {
        *scale = value;
        return;
    }
    xDebug::Error(kBadScale, format("%1% (%2%): invalid %3% %4% in weather fx") % reader.Parser().DbgName() %
                                 reader.Parser().Line() % key % value);
}

}  // namespace

bool eVisualizer::LoadEffect(const string& fx)
{
    // The name comes from a preset file: it may reach into folders below
    // the weather folder, never above it.
    string lower = fx;
    xIo::NormalizeName(&lower);
    const xIo::eResourceName name((kFolder + lower + kExtension).c_str());
    if (xIo::ClimbsAboveRoot(lower) || !xIo::xRepository::Exist(name)) {
        xDebug::Warning(0, kMissing, format("Undefined weather fx '%1%'") % fx);
        return false;
    }
    const eFxBitmapPath path;
    xIo::xSdl::eReader reader(name, xIo::xSdl::eReader::skipSignature);
    string type = reader.Token().text;
    AsciiLower(&type);
    if (type == "rain")
        type_ = RAIN;
    else if (type == "snow")
        type_ = SNOW;
    else
        xDebug::Error(kUnknownType, format("Unknown weather fx type : \"%1%\"") % type);
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("stage")) {
            const string stageName = reader.GetIdent(true);
            int stage = STAGE_AIR;
            while (stage < STAGE_COUNT && stageName != kStageNames[stage])
                ++stage;
            if (stage == STAGE_COUNT) {
                stage = STAGE_AIR;
                xDebug::Error(kUnknownStage, format("Unknown stage \"%1%\" in weather fx") % stageName);
            }
            auto sprite = std::make_unique<xInternal::eStageBatch>();
            sprite->Load(reader);
            const bool twice = stages_[stage] != nullptr;
            stages_[stage] = std::move(sprite);
            if (twice)
                xDebug::Error(kStageTwice, format("Stage \"%1%\" already defined") % stageName);
        } else if (it.IsKey("rndscale")) {
            ReadScale(reader, "rndscale", &rndScale_);
        } else if (it.IsKey("speedscale")) {
            ReadScale(reader, "speedscale", &speedScale_);
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
    return true;
}

}  // namespace xScene::xEnvironment
