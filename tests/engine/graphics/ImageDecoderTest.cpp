/*
 * Encodes small images in memory with stb_image_write, hands them to ImageDecoder::Decode and
 * compares the outcome with pixels worked out separately. Pattern supplies raw samples, Png and
 * Jpeg encode them through the Append callback, and ExpectedRgba gives the four-channel result a
 * PNG has to decode to. Most refusal cases reuse the same encoders and then shorten the file or
 * exceed the size limit, and each one checks the error that Decode logs. The sprite test carries a
 * decoded texture on into Sprite::FromTexture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/graphics/ImageDecoder.h"
#include "engine/graphics/Sprite.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

using engine::ImageDecoder;
using engine::LogCapture;
using engine::LogLevel;
using Bytes = std::vector<std::uint8_t>;

// The writer may deliver one file in several pieces, so each call adds to the end of the Bytes
// that Png or Jpeg passed as context.
void Append(void* out, void* data, int size) {
    auto* bytes = static_cast<Bytes*>(out);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

// Pixels whose every channel differs, so a swapped or dropped channel shows.
Bytes Pattern(int width, int height, int channels) {
    Bytes pixels(static_cast<std::size_t>(width) * height * channels);
    // 37 is odd, so values repeat only after 256 samples: 11, 48, 85, 122 and on, modulo 256. The
    // 60 samples of a 5 by 3 RGBA image are therefore all different.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return pixels;
}

Bytes Png(int width, int height, int channels, const Bytes& pixels) {
    Bytes file;
    // The last argument is the row stride in bytes; rows are packed without padding. The writer is
    // not told the buffer's size, so pixels must hold width * height * channels bytes.
    stbi_write_png_to_func(Append, &file, width, height, channels, pixels.data(), width * channels);
    return file;
}

Bytes Jpeg(int width, int height, const Bytes& rgb) {
    Bytes file;
    stbi_write_jpg_to_func(Append, &file, width, height, 3, rgb.data(), 95);
    return file;
}

// What an RGBA8 texture of `pixels` holds: grey is copied to red, green and blue; a missing
// alpha is opaque.
Bytes ExpectedRgba(const Bytes& pixels, int channels) {
    Bytes rgba;
    // The size has to be a multiple of channels, or the last step would read past the end. Grey
    // with alpha {11, 48} becomes 11, 11, 11, 48, and RGB {11, 48, 85} becomes 11, 48, 85, 255.
    for (std::size_t i = 0; i < pixels.size(); i += channels) {
        const bool grey = channels <= 2;
        const bool alpha = channels == 2 || channels == 4;
        rgba.push_back(pixels[i]);
        rgba.push_back(grey ? pixels[i] : pixels[i + 1]);
        rgba.push_back(grey ? pixels[i] : pixels[i + 2]);
        rgba.push_back(alpha ? pixels[i + channels - 1] : 255);
    }
    return rgba;
}

class PngChannelsTest : public ::testing::TestWithParam<int> {};

// PNG is lossless, so the bytes must match exactly. The sides differ, 5 and 3, so that swapping
// width and height would show.
TEST_P(PngChannelsTest, DecodesToExactRgba) {
    const int channels = GetParam();
    const Bytes pixels = Pattern(5, 3, channels);
    const auto texture = ImageDecoder::Decode(Png(5, 3, channels, pixels));
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(texture->width, 5);
    EXPECT_EQ(texture->height, 3);
    EXPECT_EQ(texture->pixels, ExpectedRgba(pixels, channels));
}

INSTANTIATE_TEST_SUITE_P(GreyGreyAlphaRgbRgba, PngChannelsTest, ::testing::Values(1, 2, 3, 4));

TEST(ImageDecoderTest, DecodesJpegToOpaqueRgbaCloseToTheSource) {
    constexpr int kWidth = 16;
    constexpr int kHeight = 8;
    // Two flat halves survive the lossy compression almost unchanged.
    Bytes rgb;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The colour changes at x = 8, on an edge of JPEG's 8 by 8 blocks, so no block has to
            // encode the sharp step between the halves.
            const bool left = x < kWidth / 2;
            rgb.insert(rgb.end(),
                       {std::uint8_t(left ? 200 : 20), 120, std::uint8_t(left ? 40 : 220)});
        }
    }
    const auto texture = ImageDecoder::Decode(Jpeg(kWidth, kHeight, rgb));
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(texture->width, kWidth);
    EXPECT_EQ(texture->height, kHeight);
    // A wrong size ends the test here, because the loop below indexes up to 127 * 4 + 3 = 511
    // without a check.
    ASSERT_EQ(texture->pixels.size(), std::size_t{kWidth * kHeight * 4});
    for (std::size_t pixel = 0; pixel < std::size_t{kWidth * kHeight}; ++pixel) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(texture->pixels[pixel * 4 + c], rgb[pixel * 3 + c], 12) << pixel;
        }
        EXPECT_EQ(texture->pixels[pixel * 4 + 3], 255);
    }
}

// One file that Decode must refuse. The name becomes part of the test's name, so it has to be
// unique and alphanumeric; the reason is a piece of the expected log text, not the whole message.
struct BadInput {
    const char* name;
    Bytes bytes;
    const char* reason;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside BadInput.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

// Works on its own copy, so one encoded file can serve several cases. Dropping more than the size
// would wrap the unsigned subtraction.
Bytes Cut(Bytes bytes, std::size_t dropped) {
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

// A kept count above the size would pad the file with zeros instead of shortening it.
Bytes Head(Bytes bytes, std::size_t kept) {
    bytes.resize(kept);
    return bytes;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Cut lengths follow the formats: a PNG's end chunk takes 12 bytes (length, type, checksum and no
// data), its signature 8, and a JPEG's end marker 2. The 8193 zero bytes of the oversized images
// must cover kMaxDimension + 1 grey pixels, so a higher limit needs larger buffers here.
std::vector<BadInput> BadInputs() {
    const Bytes png = Png(8, 8, 3, Pattern(8, 8, 3));
    const Bytes jpeg = Jpeg(32, 32, Pattern(32, 32, 3));
    return {
        {"Empty", {}, "no data"},
        {"Html", Text("<html><body>Not Found</body></html>"), "not a PNG or JPEG"},
        {"Gif", Text("GIF89a\x01\x00\x01\x00\x00\x00\x00;"), "not a PNG or JPEG"},
        {"PngWithoutEndChunkCrc", Cut(png, 1), "incomplete"},
        {"PngWithoutEndChunk", Cut(png, 12), "incomplete"},
        {"PngHalf", Head(png, png.size() / 2), "incomplete"},
        {"PngSignatureOnly", Head(png, 8), "incomplete"},
        {"JpegWithoutEndMarker", Cut(jpeg, 2), "incomplete"},
        {"JpegHalf", Head(jpeg, jpeg.size() / 2), "incomplete"},
        {"JpegHeaderOnly", Head(jpeg, 20), "incomplete"},
        // Codes that overflow the 256 a Huffman table has room for.
        {"JpegHuffmanTableOfTooManyCodes",
         {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x05, 0x01, 0xFF, 0xD9},
         "damaged"},
        // A data chunk of no bytes, found by fuzzing: the decoder must refuse it, not copy it.
        {"PngWithAnEmptyDataChunk",
         {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
          0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x1E, 0x08, 0x00, 0x00, 0x00,
          0x01, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x49, 0x44, 0x41, 0x54, 0x78,
          0x5E, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
          0x02, 0x00, 0x00, 0x2D, 0x00, 0x1E, 0x08, 0x00, 0x00, 0x00, 0x01, 0x82, 0xBF, 0x08,
          0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0x45, 0x42, 0x60, 0x82},
         "damaged"},
        {"PngTooWide", Png(ImageDecoder::kMaxDimension + 1, 1, 1, Bytes(8193)), "outside"},
        {"PngTooTall", Png(1, ImageDecoder::kMaxDimension + 1, 1, Bytes(8193)), "outside"},
    };
}

class ImageDecoderRejectTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(ImageDecoderRejectTest, GivesNothingAndLogsWhy) {
    // Has to exist before Decode runs, so that it catches the message.
    LogCapture log;
    EXPECT_FALSE(ImageDecoder::Decode(GetParam().bytes, "tile.png").has_value());
    // Exactly one entry: a refusal is reported once, and the checks below may then read entry 0.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "tile.png")) << log.Entries()[0].text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason)) << log.Entries()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageDecoderRejectTest, ::testing::ValuesIn(BadInputs()),
                         [](const auto& info) { return info.param.name; });

// Together with PngTooWide this pins the limit from both sides: kMaxDimension itself passes, one
// more is refused.
TEST(ImageDecoderTest, AcceptsTheLargestAllowedSide) {
    const int side = ImageDecoder::kMaxDimension;
    const auto texture = ImageDecoder::Decode(Png(side, 1, 1, Bytes(side)));
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(texture->width, side);
}

TEST(SpriteTest, FromTextureCoversTheWholeTextureWithItsPivotInTheCentre) {
    auto texture = std::make_shared<const engine::Texture2D>(
        *ImageDecoder::Decode(Png(6, 4, 3, Pattern(6, 4, 3))));
    const auto sprite = engine::Sprite::FromTexture(texture, "tile");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "tile");
    EXPECT_EQ(sprite->size, engine::Vector2(6, 4));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    // Compares pointers: the sprite shares the given texture and does not copy it.
    EXPECT_EQ(sprite->texture, texture);

    EXPECT_EQ(engine::Sprite::FromTexture(nullptr, "none"), nullptr);
}

}  // namespace
