/*
 * Loads and saves PNG pictures and judges a screenshot against its reference. MatchesScreen drives
 * the rest: under --update-screens it writes the actual picture as the reference and succeeds,
 * otherwise it loads the reference, calls Compare and, on a mismatch, saves the actual picture and
 * the difference picture for a person to look at. Texels keep one layout throughout, so pictures
 * can be compared word by word.
 */
#include "tests/support/screen_compare.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace xTest {

bool LoadPng(const std::string& path, eScreen* screen)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return false;
    // Set after the header is read, since that call fills in the file's own format. libpng then
    // converts to bytes in the order B, G, R, A, which a little-endian machine reads as
    // 0xAARRGGBB.
    image.format = PNG_FORMAT_BGRA;
    screen->width = image.width;
    screen->height = image.height;
    screen->texels.assign(size_t(image.width) * image.height, 0);
    const bool read = png_image_finish_read(&image, nullptr, screen->texels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

bool SavePng(const std::string& path, const eScreen& screen)
{
    std::error_code ec;
    // An error here is ignored: if the folder is really absent, the write below fails and returns
    // false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = screen.width;
    image.height = screen.height;
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, path.c_str(), 0, screen.texels.data(), 0, nullptr) != 0;
}

eScreenDifference Compare(const eScreen& actual, const eScreen& reference, eScreen* diff)
{
    eScreenDifference result;
    // The untouched result (share 1, mean 255) never matches. diff stays as it was, which is why
    // MatchesScreen tests it for texels before saving.
    if (actual.width != reference.width || actual.height != reference.height || actual.texels.empty())
        return result;
    if (diff != nullptr)
        *diff = {actual.width, actual.height, std::vector<uint32_t>(actual.texels.size())};
    size_t off = 0;
    double sum = 0;
    for (size_t i = 0; i < actual.texels.size(); ++i) {
        uint32_t worst = 0, shown = 0xFF000000u;
        // Shifts 0, 8 and 16 cover blue, green and red; alpha is not compared.
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = int(actual.texels[i] >> shift & 0xFF), r = int(reference.texels[i] >> shift & 0xFF);
            const auto d = uint32_t(std::abs(a - r));
            worst = std::max(worst, d);
            sum += d;
            // Differences are made eight times brighter to be visible: 3 shows as 24, and 32 or
            // more as 255.
            shown |= std::min(d * 8, 255u) << shift;
        }
        // A pixel counts once, by its worst channel, and a difference of exactly 5 still passes.
        off += worst > 5 ? 1 : 0;
        if (diff != nullptr)
            diff->texels[i] = shown;
    }
    result.offShare = double(off) / double(actual.texels.size());
    result.mean = sum / double(actual.texels.size() * 3);
    return result;
}

bool UpdateScreens()
{
    for (const std::string& argument : ::testing::internal::GetArgvs())
        if (argument == "--update-screens")
            return true;
    return false;
}

::testing::AssertionResult MatchesScreen(const eScreen& actual, const std::string& reference, const std::string& name)
{
    if (UpdateScreens()) {
        if (!SavePng(reference, actual))
            return ::testing::AssertionFailure() << "cannot write " << reference;
        return ::testing::AssertionSuccess() << "wrote " << reference;
    }
    eScreen expected;
    if (!LoadPng(reference, &expected))
        return ::testing::AssertionFailure() << "no reference " << reference << " (run with --update-screens)";
    eScreen diff;
    const eScreenDifference difference = Compare(actual, expected, &diff);
    if (difference.Matches())
        return ::testing::AssertionSuccess();
    const std::string folder = (std::filesystem::current_path() / "screens").string() + "/";
    SavePng(folder + name + ".actual.png", actual);
    if (!diff.texels.empty())
        SavePng(folder + name + ".diff.png", diff);
    return ::testing::AssertionFailure() << name << ": " << difference.offShare * 100 << "% of pixels off, mean "
                                         << difference.mean << "; see " << folder << name << ".actual.png";
}

}  // namespace xTest
