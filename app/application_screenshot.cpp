// Screenshots into the profile's "screenshots" folder.
#include <cstdio>

#include "app/application.h"
#include "app/internal/app_settings.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/folders.h"
#include "io/name.h"
#include "io/system.h"
#include "render/surface/surface.h"

namespace xApp {

namespace {

// Saves the screen as a picture under the profile's screenshots folder. The overload with a name
// checks it, completes the path, creates the folder and saves; the one without builds names from
// the local time and a counter and hands over the first free one. Both use ShotFile, so the test
// for a free name and the save agree on the extension.
constexpr xDebug::eWhere kOutsideName{"application_screenshot", __LINE__};
// The counter runs from 00 to 99, which fits its two digits. When all of a minute's names are
// taken, no picture is made.
constexpr int kShotsPerMinute = 100;

// Whether the name stays inside the folder: relative, without a ".." step.
bool Inside(const string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != string::npos)
        return false;
    // Compares whole steps between separators: "a/../b" is refused, while "a..b" passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// The file of a screenshot name, its extension given by the settings when
// it has none.
xIo::eFileName ShotFile(const string& name)
{
    string file = string(xIo::ProfilePath()) + "screenshots/" + name;
    // JPG wins when both settings are on; BMP is used when neither is.
    if (xIo::GetItem(name, xIo::eItemExtension).empty())
        file += xInternal::shotJpg.Value() ? ".jpg" : xInternal::shotTga.Value() ? ".tga" : ".bmp";
    return xIo::eFileName(file);
}

}  // namespace

void eApplication::ScreenShot(const string& name)
{
    if (!Inside(name)) {
        xDebug::Warning(0, kOutsideName, format("ScreenShot: %1% is not a name inside the screenshots folder") % name);
        return;
    }
    const xIo::eFileName file = ShotFile(name);
    xIo::xSystem::xPath::Create(xIo::eFileName(xIo::GetItem(string(file), xIo::eItemFolder)));
    // A failed save leaves no partial file that would occupy the name.
    if (!xRender::SaveScreenShot(file))
        xIo::xSystem::xFile::Delete(file);
}

void eApplication::ScreenShot()
{
    const std::tm now = localTime_();
    for (int counter = 0; counter < kShotsPerMinute; ++counter) {
        char name[96];  // room for any field values
        // tm_year counts from 1900 and tm_mon from 0, so 124 prints as 24 and 2 as 03.
        std::snprintf(name, sizeof(name), "%02d%02d%02d-%02d%02d-%02d", now.tm_year - 100, now.tm_mon + 1,
                      now.tm_mday, now.tm_hour, now.tm_min, counter);
        if (!xIo::xSystem::Access(ShotFile(name), xIo::xSystem::eAccessExist)) {
            ScreenShot(string(name));
            return;
        }
    }
}

}  // namespace xApp
