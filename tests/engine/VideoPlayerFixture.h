/*
 * Makes throwaway video clips for tests. Solid-colour images are encoded to PNG through a scratch
 * file, packed into a clip's bytes and, when a test needs a path, written to disk. All files live
 * in one directory that lasts only as long as the object, so the paths it hands out must not be
 * used after it is gone.
 */
#pragma once
#include "engine/VideoClip.h"
#include "platform/Image.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Small clips written to a directory of their own: frame i is a flat picture of the colour
// FrameColour(i), so a test can tell which frame a texture holds.
class VideoClipFiles {
public:
    // The process id plus a counter keeps test processes running side by side, and two objects
    // within one process, out of each other's directories.
    VideoClipFiles() {
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("slime_clip_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir);
    }
    ~VideoClipFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    VideoClipFiles(const VideoClipFiles&) = delete;
    VideoClipFiles& operator=(const VideoClipFiles&) = delete;

    static plat::Rgba8 FrameColour(int i) {
        return {static_cast<std::uint8_t>(20 * i + 10), static_cast<std::uint8_t>(200 - 10 * i), 90, 255};
    }
    eng::VideoClip::Bytes Png(const plat::Image& image) const {
        // Each call overwrites the same scratch file, so its bytes are read back in full before
        // returning.
        const std::filesystem::path file = dir / "frame.png";
        image.WritePng(file.string());
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<eng::VideoClip::Bytes> Frames(int count, int width = 8, int height = 6) const {
        std::vector<eng::VideoClip::Bytes> frames;
        for (int i = 0; i < count; ++i) frames.push_back(Png(plat::Image(width, height, FrameColour(i))));
        return frames;
    }
    std::filesystem::path Write(const std::string& name, const eng::VideoClip::Bytes& bytes) const {
        const std::filesystem::path file = dir / name;
        // The temporary stream closes at the end of this statement, so the data has been flushed
        // by the time the path is returned.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    // count frames of 8 x 6 at fps.
    std::filesystem::path WriteClip(const std::string& name, int count, int fps) const {
        return Write(name, eng::VideoClip::Pack(8, 6, fps, Frames(count)));
    }

    std::filesystem::path dir;
};
