#include "engine/graphics/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "engine/core/Debug.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(Bytes bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

bool IsJpeg(Bytes bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::uint32_t ReadBigEndian32(Bytes bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// stb decodes a PNG cut short after its last data chunk (it ignores the end chunk); only a
// whole end chunk proves the file arrived in full. A JPEG needs no such check: stb insists on
// its end marker.
bool PngIsComplete(Bytes bytes) {
    std::size_t at = kPngSignature.size();
    while (bytes.size() - at >= 12) {
        const std::uint64_t length = ReadBigEndian32(bytes, at);
        const bool isEnd = std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND");
        const std::uint64_t chunk = 12 + length;
        if (chunk > bytes.size() - at) return false;
        if (isEnd) return true;
        at += chunk;
    }
    return false;
}

std::nullopt_t Reject(std::string_view what, std::string_view why) {
    Debug::LogError("ImageDecoder: cannot decode " + std::string(what) + ": " + std::string(why));
    return std::nullopt;
}

}  // namespace

std::optional<Texture2D> ImageDecoder::Decode(Bytes bytes, std::string_view what) {
    if (bytes.empty()) return Reject(what, "no data");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Reject(what, "file too large");
    const bool png = IsPng(bytes);
    if (!png && !IsJpeg(bytes)) return Reject(what, "not a PNG or JPEG file");
    if (png && !PngIsComplete(bytes)) return Reject(what, "incomplete file: no end chunk");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
        return Reject(what, std::string("damaged or incomplete file: ") + stbi_failure_reason());
    }
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) {
        return Reject(what, std::to_string(width) + "x" + std::to_string(height) +
                                " pixels is outside 1.." + std::to_string(kMaxDimension) +
                                " per side");
    }

    constexpr int kRgba = 4;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, kRgba);
    if (pixels == nullptr) {
        return Reject(what, std::string("damaged or incomplete file: ") + stbi_failure_reason());
    }
    Texture2D texture;
    texture.width = width;
    texture.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * height * kRgba;
    texture.pixels.assign(pixels, pixels + count);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
