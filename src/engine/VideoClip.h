#pragma once
#include "platform/Image.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A short silent clip in the game's own format: a small header, the byte length of every frame,
// then the frames, each a PNG of the clip's size. All numbers are little-endian:
//
//     "SFVC"  u16 version  u16 width  u16 height  u16 fps  u32 frameCount  u32 size[frameCount]  PNG...
//
// The clip keeps the compressed bytes and decodes one frame when it is asked for, so a few seconds
// of video cost about their file size in memory.
class VideoClip {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr char kMagic[4] = {'S', 'F', 'V', 'C'};
    static constexpr std::uint16_t kVersion = 1;
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxFps = 120;

    // The file made of PNG frames. The sizes are checked when the file is read, not here.
    static Bytes Pack(int width, int height, int fps, const std::vector<Bytes>& frames);
    // nullopt, with the reason in error, when the bytes are not a whole clip of this version.
    static std::optional<VideoClip> Parse(Bytes bytes, std::string* error = nullptr);
    static std::optional<VideoClip> Load(const std::filesystem::path& file, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    int fps() const { return fps_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    double length() const { return static_cast<double>(frames_.size()) / fps_; }
    std::size_t byteSize() const { return data_.size(); }

    // Frame index (0 <= index < frameCount) as a picture; nullopt, with the reason, when it does
    // not decode or is not of the clip's size.
    std::optional<plat::Image> Decode(int index, std::string* error = nullptr) const;

private:
    struct Span {
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    VideoClip() = default;

    Bytes data_;
    std::vector<Span> frames_;
    int width_ = 0;
    int height_ = 0;
    int fps_ = 1;
};

}  // namespace eng
