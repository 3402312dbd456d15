// Clip maker: draws the tutorial clip at build time and writes it in the game's clip format
// (engine/VideoClip.h) to --out, the file the tutorial's video panel plays.
#include "TutorialClip.h"
#include "engine/VideoClip.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The platform writes PNGs to files: one scratch file per frame, read back.
bool PngBytes(const plat::Image& image, const fs::path& scratch, eng::VideoClip::Bytes& out, std::string& error) {
    if (!image.WritePng(scratch.string(), &error)) return false;
    std::ifstream in(scratch, std::ios::binary);
    // A scratch file that cannot be opened reads as zero bytes, so the empty check below covers a
    // failed open as well as an empty file.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (out.empty()) error = "cannot read back " + scratch.string();
    return !out.empty();
}

// Written beside the target and renamed over it, so an interrupted run leaves no half file.
bool WriteFile(const eng::VideoClip::Bytes& bytes, const fs::path& file, std::string& error) {
    std::error_code ec;
    // A bare file name has no parent, so there is no folder to make; ec then stays clear and the
    // check below passes.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // concat adds to the whole name, as in Tutorial.sfv.tmp, so the file lies in the target's own
    // folder and the rename need not cross file systems.
    const fs::path temp = fs::path(file).concat(".tmp");
    {
        // The inner block ends the stream's life: the file is flushed and closed before it is
        // renamed.
        std::ofstream out(temp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) error = ec.message();
    return !ec;
}

// Every step-th frame side by side, columns to a row.
plat::Image Sheet(const std::vector<plat::Image>& frames, int step, int columns) {
    const int size = TutorialClip::kSize, gap = 8;
    // Both divisions round up. With 75 frames, a step of 8 and 5 columns, count is 82 / 8 = 10
    // (frames 0 to 72) and rows is 14 / 5 = 2, on a sheet of 1848 x 744. step and columns must be
    // at least 1.
    const int count = (static_cast<int>(frames.size()) + step - 1) / step;
    const int rows = (count + columns - 1) / columns;
    plat::Image sheet(columns * (size + gap) + gap, rows * (size + gap) + gap, plat::Rgba8{60, 50, 40, 255});
    for (int i = 0; i < count; ++i) {
        const plat::Image& f = frames[static_cast<std::size_t>(i * step)];
        const int ox = gap + (i % columns) * (size + gap), oy = gap + (i / columns) * (size + gap);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) sheet.Set(ox + x, oy + y, f.At(x, y));
        }
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws the tutorial clip into the resources");
    std::string outPath, sheetPath;
    int sheetStep = 8;
    app.add_option("--out", outPath, "the clip file to write, e.g. <resources>/Tutorial.sfv")->required();
    app.add_option("--sheet", sheetPath, "also write every --sheet-step-th frame on one PNG");
    // The lower bound also keeps Sheet from dividing by a step of zero.
    app.add_option("--sheet-step", sheetStep, "frames between two on the sheet")->check(CLI::Range(1, 1000));
    // The macro returns from main by itself on --help or bad arguments.
    CLI11_PARSE(app, argc, argv);

    const auto started = std::chrono::steady_clock::now();
    const fs::path scratch = fs::path(outPath).concat(".frame.png");
    std::vector<plat::Image> frames;
    std::vector<eng::VideoClip::Bytes> encoded(TutorialClip::kFrames);
    std::string error;
    for (int i = 0; i < TutorialClip::kFrames; ++i) {
        // The drawn frames are kept after encoding because Sheet copies its pictures from them at
        // the end.
        frames.push_back(TutorialClip::Frame(i));
        if (!PngBytes(frames.back(), scratch, encoded[static_cast<std::size_t>(i)], error)) {
            fmt::print(stderr, "clipmaker: frame {}: {}\n", i, error);
            return 1;
        }
    }
    std::error_code ec;
    // With ec given, a scratch file that cannot be deleted does not throw. The result is not
    // looked at, as the clip no longer needs that file.
    fs::remove(scratch, ec);
    const eng::VideoClip::Bytes clip =
        eng::VideoClip::Pack(TutorialClip::kSize, TutorialClip::kSize, TutorialClip::kFps, encoded);
    if (!WriteFile(clip, outPath, error)) {
        fmt::print(stderr, "clipmaker: cannot write {}: {}\n", outPath, error);
        return 1;
    }
    // The sheet comes after the clip is in place, so a failure here returns 1 but leaves the new
    // clip written.
    if (!sheetPath.empty() && !Sheet(frames, sheetStep, 5).WritePng(sheetPath, &error)) {
        fmt::print(stderr, "clipmaker: cannot write {}: {}\n", sheetPath, error);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("clipmaker: {} frames of {} x {} at {} fps, {} KB, in {:.2f} s\n", TutorialClip::kFrames,
               TutorialClip::kSize, TutorialClip::kSize, TutorialClip::kFps, clip.size() / 1024, seconds);
    return 0;
}
