#include "engine/graphics/ImageDecoder.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <string>

#include "engine/core/Debug.h"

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

// A PNG cut short after its last data chunk still decodes; only a whole end chunk proves the
// file arrived in full. A JPEG needs no such check: libjpeg insists on its end marker.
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

std::string OutsideLimits(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height) + " pixels is outside 1.." +
           std::to_string(ImageDecoder::kMaxDimension) + " per side";
}

constexpr const char* kDamaged = "damaged or incomplete file: ";

// libjpeg reports a fault by calling back; it returns here through the jump. Its warnings
// (data cut short, bytes out of place) count as faults too: such a picture did not arrive whole.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

void JpegFault(j_common_ptr decoder) {
    auto* errors = reinterpret_cast<JpegErrors*>(decoder->err);
    decoder->err->format_message(decoder, errors->message);
    std::longjmp(errors->jump, 1);
}

void JpegMessage(j_common_ptr decoder, int level) {
    if (level < 0) JpegFault(decoder);
}

enum class JpegResult { Decoded, Damaged, OutsideLimits };

// The texture (its size alone when outside the limits), or libjpeg's reason in `why`. Nothing
// with a destructor lives in this frame: the jump passes over it.
JpegResult DecodeJpeg(Bytes bytes, Texture2D& texture, char (&why)[JMSG_LENGTH_MAX]) {
    jpeg_decompress_struct decoder{};
    JpegErrors errors;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFault;
    errors.manager.emit_message = JpegMessage;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&decoder);
        std::snprintf(why, sizeof why, "%s", errors.message);
        return JpegResult::Damaged;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    const auto width = static_cast<int>(std::min<JDIMENSION>(decoder.image_width, INT_MAX));
    const auto height = static_cast<int>(std::min<JDIMENSION>(decoder.image_height, INT_MAX));
    texture.width = width;
    texture.height = height;
    if (width <= 0 || height <= 0 || width > ImageDecoder::kMaxDimension ||
        height > ImageDecoder::kMaxDimension) {
        jpeg_destroy_decompress(&decoder);
        return JpegResult::OutsideLimits;
    }
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    texture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = texture.pixels.data() + std::size_t{decoder.output_scanline} * width * 4;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return JpegResult::Decoded;
}

}  // namespace

std::optional<Texture2D> ImageDecoder::Decode(Bytes bytes, std::string_view what) {
    if (bytes.empty()) return Reject(what, "no data");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Reject(what, "file too large");
    const bool png = IsPng(bytes);
    if (!png && !IsJpeg(bytes)) return Reject(what, "not a PNG or JPEG file");
    if (png && !PngIsComplete(bytes)) return Reject(what, "incomplete file: no end chunk");
    if (!png) {
        Texture2D texture;
        char why[JMSG_LENGTH_MAX];
        switch (DecodeJpeg(bytes, texture, why)) {
            case JpegResult::Decoded:
                return texture;
            case JpegResult::Damaged:
                return Reject(what, std::string(kDamaged) + why);
            case JpegResult::OutsideLimits:
                return Reject(what, OutsideLimits(texture.width, texture.height));
        }
    }

    // libpng's own reader: it holds up against damaged files where stb's did not (an empty
    // data chunk made it copy from a null buffer).
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return Reject(what, std::string(kDamaged) + image.message);
    }
    const auto width = static_cast<int>(std::min<png_uint_32>(image.width, INT_MAX));
    const auto height = static_cast<int>(std::min<png_uint_32>(image.height, INT_MAX));
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) {
        png_image_free(&image);
        return Reject(what, OutsideLimits(width, height));
    }
    image.format = PNG_FORMAT_RGBA;
    Texture2D texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, texture.pixels.data(), 0, nullptr) == 0) {
        const std::string why = image.message;
        png_image_free(&image);
        return Reject(what, kDamaged + why);
    }
    return texture;
}

}  // namespace engine
