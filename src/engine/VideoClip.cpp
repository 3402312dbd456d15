/*
 * Packs PNG frames into one byte block and reads such a block back, giving out single frames as
 * pictures. Load reads a whole file into memory and passes it to Parse, which checks the header
 * and walks the size table to turn frame lengths into offsets, accepting the bytes only if the
 * frames use them up exactly. Decode later cuts one frame out by its offset, relying on the bounds
 * Parse has proved.
 */
#include "engine/VideoClip.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

namespace eng {

namespace {

// 16 bytes: the magic at 0, version at 4, width at 6, height at 8, fps at 10 and the frame count
// at 12. Parse reads at these offsets, so they must change together with Pack.
constexpr std::size_t kHeaderSize = 4 + 2 + 2 + 2 + 2 + 4;
// Far more than a clip of a few seconds needs; it keeps a corrupt count from asking for gigabytes.
constexpr std::uint32_t kMaxFrames = 100000;

// Keeps only the low 16 bits of v, low byte first: 640 (0x280) is written as 0x80, 0x02.
void Put16(VideoClip::Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xffu));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xffu));
}
void Put32(VideoClip::Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xffffu);
    Put16(out, v >> 16);
}
std::uint32_t Get16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8); }
std::uint32_t Get32(const std::uint8_t* p) { return Get16(p) | (Get16(p + 2) << 16); }

// A null error is allowed and simply drops the reason.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// The size a PNG's header declares, read before decoding: a frame of a few hundred bytes can
// claim a picture of gigabytes.
bool PngSize(std::span<const std::uint8_t> png, std::uint32_t& width, std::uint32_t& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr std::uint8_t kHeader[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Bytes 0 to 7 are the signature, 8 to 15 the length and name of the IHDR chunk, 16 to 23 the
    // width and height; hence the minimum of 24.
    if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin()) ||
        !std::equal(std::begin(kHeader), std::end(kHeader), png.begin() + 8)) {
        return false;
    }
    // PNG stores its numbers high byte first, unlike the clip's own header. Each byte is widened
    // to unsigned before the shift, since a plain byte moved up by 24 could overflow a signed int.
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) | (std::uint32_t{png[at + 2]} << 8) |
               std::uint32_t{png[at + 3]};
    };
    width = be32(16);
    height = be32(20);
    return true;
}

}  // namespace

VideoClip::Bytes VideoClip::Pack(int width, int height, int fps, const std::vector<Bytes>& frames) {
    Bytes out(std::begin(kMagic), std::end(kMagic));
    Put16(out, kVersion);
    Put16(out, static_cast<std::uint32_t>(width));
    Put16(out, static_cast<std::uint32_t>(height));
    Put16(out, static_cast<std::uint32_t>(fps));
    Put32(out, static_cast<std::uint32_t>(frames.size()));
    for (const Bytes& f : frames) Put32(out, static_cast<std::uint32_t>(f.size()));
    for (const Bytes& f : frames) out.insert(out.end(), f.begin(), f.end());
    return out;
}

std::optional<VideoClip> VideoClip::Parse(Bytes bytes, std::string* error) {
    if (bytes.size() < kHeaderSize || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        Fail(error, "not a clip (no SFVC header)");
        return std::nullopt;
    }
    const std::uint8_t* p = bytes.data();
    const std::uint32_t version = Get16(p + 4);
    if (version != kVersion) {
        Fail(error, fmt::format("clip version {} (this build reads {})", version, kVersion));
        return std::nullopt;
    }
    VideoClip clip;
    clip.width_ = static_cast<int>(Get16(p + 6));
    clip.height_ = static_cast<int>(Get16(p + 8));
    clip.fps_ = static_cast<int>(Get16(p + 10));
    const std::uint32_t count = Get32(p + 12);
    if (clip.width_ < 1 || clip.height_ < 1 || clip.width_ > kMaxSide || clip.height_ > kMaxSide) {
        Fail(error, fmt::format("frame size {} x {} (1..{} each)", clip.width_, clip.height_, kMaxSide));
        return std::nullopt;
    }
    // The lower bound matters beyond this check: length() divides by fps_.
    if (clip.fps_ < 1 || clip.fps_ > kMaxFps) {
        Fail(error, fmt::format("{} frames per second (1..{})", clip.fps_, kMaxFps));
        return std::nullopt;
    }
    if (count < 1 || count > kMaxFrames) {
        Fail(error, fmt::format("{} frames (1..{})", count, kMaxFrames));
        return std::nullopt;
    }
    // For 2 frames the table ends at 16 + 8 = 24, where the first frame starts. The size check has
    // to come before the loop, which reads the table through a raw pointer.
    const std::size_t tableEnd = kHeaderSize + std::size_t{4} * count;
    if (bytes.size() < tableEnd) {
        Fail(error, "cut off in its frame table");
        return std::nullopt;
    }
    std::size_t offset = tableEnd;
    clip.frames_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t size = Get32(p + kHeaderSize + std::size_t{4} * i);
        // offset never passes bytes.size(), so the subtraction cannot wrap, while offset + size
        // could where size_t has 32 bits.
        if (size == 0 || size > bytes.size() - offset) {
            Fail(error, fmt::format("frame {} of {} bytes does not fit in the file", i, size));
            return std::nullopt;
        }
        // Offsets rather than pointers keep the spans valid when the clip is copied or moved.
        // After a table ending at 24, frames of 100 and 50 bytes start at 24 and 124, and the file
        // must be exactly 174 bytes long.
        clip.frames_.push_back({offset, size});
        offset += size;
    }
    if (offset != bytes.size()) {
        Fail(error, fmt::format("{} bytes after the last frame", bytes.size() - offset));
        return std::nullopt;
    }
    clip.data_ = std::move(bytes);
    return clip;
}

std::optional<VideoClip> VideoClip::Load(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Fail(error, "cannot open the file");
        return std::nullopt;
    }
    // A folder opens as a stream too, and reading it throws from the stream buffer.
    if (!std::filesystem::is_regular_file(file, ec)) {
        Fail(error, "not a file");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // On failure file_size sets ec and returns the largest value of its type, so ec must be tested
    // before size is used to allocate the buffer.
    if (ec || !in) {
        Fail(error, "cannot open the file");
        return std::nullopt;
    }
    // The stream's own read turns a failing device into a flag rather than an exception.
    Bytes bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes arrive when the device fails or the file has shrunk since its size was taken.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        Fail(error, "cannot read the file");
        return std::nullopt;
    }
    return Parse(std::move(bytes), error);
}

std::optional<plat::Image> VideoClip::Decode(int index, std::string* error) const {
    if (index < 0 || index >= frameCount()) {
        Fail(error, fmt::format("no frame {} (the clip has {})", index, frameCount()));
        return std::nullopt;
    }
    const Span& f = frames_[static_cast<std::size_t>(index)];
    const std::span<const std::uint8_t> png(data_.data() + f.offset, f.size);
    std::uint32_t declaredWidth = 0, declaredHeight = 0;
    if (!PngSize(png, declaredWidth, declaredHeight)) {
        Fail(error, fmt::format("frame {} does not decode: not a PNG", index));
        return std::nullopt;
    }
    // Parse has limited the clip to kMaxSide each way, so insisting on the same size here bounds
    // the picture before the decoder runs.
    if (declaredWidth != static_cast<std::uint32_t>(width_) || declaredHeight != static_cast<std::uint32_t>(height_)) {
        Fail(error, fmt::format("frame {} is {} x {}, the clip {} x {}", index, declaredWidth, declaredHeight, width_, height_));
        return std::nullopt;
    }
    std::string reason;
    auto image = plat::Image::Decode(png, &reason);
    if (!image) {
        Fail(error, fmt::format("frame {} does not decode: {}", index, reason));
        return std::nullopt;
    }
    return image;
}

}  // namespace eng
