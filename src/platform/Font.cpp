/*
 * Loads a TrueType face into memory and answers glyph, metric and bitmap questions through
 * stb_truetype. FindDefaultPath asks fontconfig for a file and falls back to a fixed path; Load
 * reads a file, checks its structure and only then lets the library parse it. The query methods
 * work from the info set up by Load and do not change the font. Sizes are pixels per em
 * throughout, so metrics, advances, kerning and bitmaps agree at the same size.
 */
#include "platform/Font.h"

#include <stb_truetype.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/core.h>

extern char** environ;

namespace plat {

// info keeps a pointer into bytes, so bytes must not be resized or replaced once the font is
// initialised. Holding both behind one pointer keeps them together for the font's life.
struct Font::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

// Far above any CJK collection; stops a device such as /dev/zero from being read forever.
constexpr std::size_t kMaxFontBytes = std::size_t{64} << 20;

// Big-endian read without a bounds check of its own: the caller makes sure that at + 4 lies within
// the data.
std::uint32_t Be32(const std::vector<unsigned char>& d, std::size_t at) {
    return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// stb_truetype trusts the file completely. Checking that the header and the table directory lie
// inside it turns a cut-short or foreign file into an error instead of a read past its end.
bool DirectoryFits(const std::vector<unsigned char>& d, std::size_t face) {
    if (face + 12 > d.size()) return false;
    // The table count is the 16-bit number at offset 4, the upper half of this 32-bit read.
    const std::size_t tables = Be32(d, face + 4) >> 16;
    // A 12-byte header is followed by 16 bytes per table: 10 tables at face 0 need 172 bytes.
    if (face + 12 + 16 * tables > d.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = face + 12 + 16 * i;
        // Offset and length are added in 64 bits, because two large 32-bit values could wrap round
        // and seem to fit.
        if (std::uint64_t{Be32(d, record + 8)} + Be32(d, record + 12) > d.size()) return false;
    }
    return true;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out, std::string& reason) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        reason = std::strerror(errno);
        return false;
    }
    unsigned char chunk[1 << 16];
    std::size_t n = 0;
    // The size is tested before each read, so the buffer ends at most one chunk over the limit,
    // and being over it is what marks the file as too large.
    while (out.size() <= kMaxFontBytes && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        out.insert(out.end(), chunk, chunk + n);
    }
    const bool failed = std::ferror(f) != 0;
    if (failed) reason = errno ? std::strerror(errno) : "read error";
    std::fclose(f);
    if (!failed && out.size() > kMaxFontBytes) {
        reason = "too large for a font";
        return false;
    }
    return !failed;
}

// Output of `fc-match -f %{file} <family>`; empty when fontconfig is missing or fails. The
// argument vector is fixed, so nothing reaches a shell.
std::string AskFontconfig(const char* family) {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that adddup2 makes as its
    // standard output stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char arg0[] = "fc-match", arg1[] = "-f", arg2[] = "%{file}";
    std::string familyArg = family;
    char* argv[] = {arg0, arg1, arg2, familyArg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end before reading, or read would not see end of file after
    // the child exits.
    close(fds[1]);
    std::string out;
    if (spawned == 0) {
        char buf[512];
        ssize_t n = 0;
        // An interrupted read is tried again; the size cap bounds what a talkative child can add.
        while (out.size() < 4096 && ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))) {
            if (n > 0) out.append(buf, static_cast<std::size_t>(n));
        }
    }
    // Closed before the wait: if the loop stopped at the cap, a child still writing gets a broken
    // pipe instead of blocking on a full one while the parent waits for it.
    close(fds[0]);
    if (spawned != 0) return {};
    int status = 0;
    // Waiting reaps the child, so no zombie is left, and is repeated when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return out;
}

}  // namespace

std::string Font::FindDefaultPath() {
    std::string found = AskFontconfig(kDefaultFamily);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, which leads to
    // the fallback path.
    if (!found.empty() && std::filesystem::is_regular_file(found, ec)) return found;
    return kDebianPath;
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error, int faceIndex) {
    const auto fail = [&](const std::string& why) -> std::unique_ptr<Font> {
        if (error) *error = fmt::format("cannot load font '{}': {}", path, why);
        return nullptr;
    };
    auto impl = std::make_unique<Impl>();
    std::string reason;
    if (!ReadFile(path, impl->bytes, reason)) return fail(reason);
    std::vector<unsigned char>& d = impl->bytes;
    // GetNumberOfFonts and GetFontOffsetForIndex read the collection header unchecked.
    const bool collection = d.size() >= 12 && std::memcmp(d.data(), "ttcf", 4) == 0;
    // A collection holds its face count at offset 8 and then 4 bytes per face, so 3 faces need 24
    // bytes. This has to be checked before the library call in the same condition.
    if (d.size() < 12 || (collection && 12 + 4 * std::uint64_t{Be32(d, 8)} > d.size()) ||
        stbtt_GetNumberOfFonts(d.data()) <= 0) {
        return fail("not a TrueType font or collection");
    }
    const int offset = stbtt_GetFontOffsetForIndex(d.data(), faceIndex);
    if (offset < 0) return fail(fmt::format("it has no face {}", faceIndex));
    // The directory check must come first, as stbtt_InitFont follows the table records.
    if (!DirectoryFits(d, static_cast<std::size_t>(offset)) || !stbtt_InitFont(&impl->info, d.data(), offset)) {
        return fail("the font data is damaged or incomplete");
    }
    return std::unique_ptr<Font>(new Font(path, std::move(impl)));
}

Font::Font(std::string path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {}
Font::~Font() = default;

int Font::GlyphIndex(char32_t cp) const {
    // A character the font lacks gives glyph 0, the font's missing-glyph shape.
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp));
}

FontVMetrics Font::VMetrics(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    // The scale is pixelSize over the units per em: 16 pixels on a 2048-unit em is 1/128, so an
    // ascent of 1920 becomes 15. Descent is normally negative, below the baseline.
    const float s = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
    return {static_cast<float>(ascent) * s, static_cast<float>(descent) * s, static_cast<float>(gap) * s};
}

float Font::Advance(int glyph, float pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

float Font::Kerning(int left, int right, float pixelSize) const {
    const int k = stbtt_GetGlyphKernAdvance(&impl_->info, left, right);
    return k == 0 ? 0.0f : static_cast<float>(k) * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

void Font::Rasterise(int glyph, float pixelSize, GlyphBitmap& out) const {
    const float s = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the glyph origin with y growing downwards, so yoff is usually
    // negative for a glyph standing on the baseline.
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, s, s, &x0, &y0, &x1, &y1);
    out.width = std::max(0, x1 - x0);
    out.height = std::max(0, y1 - y0);
    out.xoff = x0;
    out.yoff = y0;
    // assign clears what an earlier glyph left in out, so the caller can reuse one bitmap.
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    // A glyph without an outline, such as a space, has an empty box and leaves coverage empty.
    if (out.width > 0 && out.height > 0) {
        stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, s, s, glyph);
    }
}

}  // namespace plat
