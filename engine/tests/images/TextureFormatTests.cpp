/*
 * Checks the conversions from names to format values, and between those values and their names,
 * pixel sizes and bgfx formats. Each test walks a table of literal numbers, so renumbering a
 * format breaks it. The two bgfx directions are separate mappings: value 3 goes out as Unknown,
 * yet RG8 comes back as 3.
 */
#include "BraskTextureFormat.h"

#include <gtest/gtest.h>

using namespace Brask;

TEST(TextureFormat, NamesParseInAnyCaseAndByTheirShortForms) {
    struct Case {
        const char* name;
        int format;
    } cases[] = {
        {"r8g8b8a8", 4}, {"R8G8B8A8", 4}, {"8888", 4},     {"565", 9},       {"r5g6b5", 9},
        {"888", 6},      {"5551", 7},     {"4444", 8},     {"A8L8", 3},      {"a8", 1},
        {"L8", 2},       {"etc1", 17},    {"PVRTC_2RGBA", 12}, {"pvrtcii_4", 16},
        {"BGRA", 0},     {"B8G8R8A8", 0}, {"unknown", 0},  {"undefined", 0}, {"", 0},
        {nullptr, 0},
    };
    // Null, empty and unrecognised names give 0. So does "unknown", although several nonzero
    // values print that name.
    for (const Case& c : cases)
        EXPECT_EQ(c.format, String2TextureFormat(c.name)) << (c.name ? c.name : "(null)");
}

TEST(TextureFormat, EveryValueHasItsNameSizeAndDeviceFormat) {
    using F = bgfx::TextureFormat;
    struct Row {
        const char* name;
        int bytes;
        F::Enum device;
    } rows[] = {
        {"undefined", 0, F::Unknown},   {"A8", 1, F::A8},
        {"L8", 1, F::R8},               {"A8L8", 2, F::Unknown},
        {"R8G8B8A8", 4, F::RGBA8},      {"unknown", 4, F::BGRA8},
        {"R8G8B8", 3, F::RGB8},         {"R5G5B5A1", 2, F::RGB5A1},
        {"R4G4B4A4", 2, F::RGBA4},      {"R5G6B5", 2, F::R5G6B5},
        {"unknown", 2, F::Unknown},     {"PVRTC_2RGB", 0, F::PTC12},
        {"PVRTC_2RGBA", 0, F::PTC12A},  {"PVRTC_4RGB", 0, F::PTC14},
        {"PVRTC_4RGBA", 0, F::PTC14A},  {"PVRTCII_2", 0, F::Unknown},
        {"PVRTCII_4", 0, F::Unknown},   {"ETC1", 0, F::ETC1},
        {"unknown", 2, F::Unknown},     {"unknown", 0, F::Unknown}, // 19: past the table
    };
    // The row index is the format value itself, so rows must stay in value order and a row
    // inserted midway shifts the ones after it.
    for (int value = 0; value < int(std::size(rows)); ++value) {
        SCOPED_TRACE(value);
        TextureFormat format = TextureFormat(value);
        EXPECT_STREQ(rows[value].name, TextureFormat2String(format));
        EXPECT_EQ(rows[value].bytes, GetBytesPerPixel(format));
        EXPECT_EQ(rows[value].device, SurfaceFormat2BGFX(format));
        // Zero bytes per pixel does not mark a compressed format, since value 0 has that size too.
        // Values 15 and 16 count as compressed even without a device format.
        EXPECT_EQ(value >= 11 && value <= 17, IsCompressedFormat(format));
    }
    EXPECT_STREQ("unknown", TextureFormat2String(TextureFormat(255)));
}

TEST(TextureFormat, DeviceFormatsMapBack) {
    using F = bgfx::TextureFormat;
    struct Case {
        F::Enum device;
        int format;
    } cases[] = {
        {F::A8, 1},     {F::R8, 2},      {F::RG8, 3},     {F::RGBA8, 4},   {F::BGRA8, 5},  {F::RGB8, 6},
        {F::RGB5A1, 7}, {F::RGBA4, 8},   {F::R5G6B5, 9},  {F::B5G6R5, 10}, {F::PTC12, 11}, {F::PTC12A, 12},
        {F::PTC14, 13}, {F::PTC14A, 14}, {F::PTC22, 15},  {F::PTC24, 16},  {F::ETC1, 17},  {F::Unknown, 0},
        {F::D16, 0},    {F::D24S8, 0},   {F::Count, 0},
    };
    // Depth formats and the Count sentinel fall back to 0.
    for (const Case& c : cases)
        EXPECT_EQ(c.format, BGFX2SurfaceFormat(c.device)) << int(c.device);
}
