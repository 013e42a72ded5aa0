/*
 * Builds a layered PSD document in memory as one big-endian byte string. WritePsd appends the
 * sections in file order; lengths not yet known go out as zero and Patch32 fills them in once the
 * section is complete. Channel data is made while the layer records are written but held back
 * until the last record is out. PackBitsRow packs single rows, both for ChannelData and for the
 * blank composite at the end.
 */
#include "PsdWriter.h"

namespace PsdPack {
namespace {

void Put8(std::string& out, unsigned value) { out.push_back(char(value & 0xFF)); }
// High byte first: 0x1234 goes out as 12 34. Put8 masks, so bits above the low 16 are dropped.
void Put16(std::string& out, unsigned value) {
    Put8(out, value >> 8);
    Put8(out, value);
}
void Put32(std::string& out, uint32_t value) {
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}
// Overwrites four bytes that must already exist; WritePsd reserves them with Put32(out, 0).
void Patch32(std::string& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = char(value >> (24 - 8 * i) & 0xFF);
}

// One channel's image data: compression word, then the rows.
std::string ChannelData(const std::vector<uint8_t>& plane, int width, int height, Compression compression) {
    std::string out;
    Put16(out, unsigned(compression));
    if (compression == Compression::Raw) {
        out.append(plane.begin(), plane.end());
        return out;
    }
    // The length of each row must come before the first row's bytes, so lengths go straight to out
    // while the rows gather here.
    std::string rows;
    for (int y = 0; y < height; ++y) {
        std::string row = PackBitsRow(plane.data() + size_t(y) * size_t(width), width);
        Put16(out, unsigned(row.size()));
        rows += row;
    }
    return out + rows;
}

} // namespace

std::string PackBitsRow(const uint8_t* bytes, int length) {
    std::string out;
    int at = 0;
    while (at < length) {
        int run = 1;
        while (at + run < length && run < 128 && bytes[at + run] == bytes[at])
            ++run;
        // The header 1 - run wraps to one byte: 3 equal bytes give 0xFE, 128 give 0x81. A A A B C
        // C thus packs to FE A, 00 B, FF C.
        if (run >= 2) {
            Put8(out, unsigned(1 - run));
            Put8(out, bytes[at]);
            at += run;
            continue;
        }
        // A literal run up to the next repeat.
        int literal = 1;
        // Stops before a byte that equals its successor, leaving it to open the next repeat.
        while (at + literal < length && literal < 128 &&
               !(at + literal + 1 < length && bytes[at + literal] == bytes[at + literal + 1]))
            ++literal;
        Put8(out, unsigned(literal - 1));
        out.append(reinterpret_cast<const char*>(bytes + at), size_t(literal));
        at += literal;
    }
    return out;
}

std::string WritePsd(int width, int height, const std::vector<Layer>& layers, Compression compression) {
    std::string out = "8BPS";
    Put16(out, 1);
    out.append(6, '\0');
    Put16(out, 3); // channels of the composite image
    Put32(out, uint32_t(height));
    Put32(out, uint32_t(width));
    Put16(out, 8);
    Put16(out, 3); // RGB
    Put32(out, 0); // colour mode data
    Put32(out, 0); // image resources

    size_t layerAndMask = out.size();
    Put32(out, 0);
    size_t layerInfo = out.size();
    Put32(out, 0);
    Put16(out, unsigned(layers.size()));

    std::vector<std::vector<std::string>> channelData;
    for (const Layer& layer : layers) {
        // Transparency first, then red, green, blue, as image editors write them.
        std::vector<int> ids = layer.withAlpha ? std::vector<int>{-1, 0, 1, 2} : std::vector<int>{0, 1, 2};
        std::vector<std::string> data;
        for (int id : ids) {
            int byte = id < 0 ? 3 : id;
            std::vector<uint8_t> plane(size_t(layer.width) * size_t(layer.height));
            // Pixels past the end of a short rgba become 0 instead of being read.
            for (size_t i = 0; i < plane.size(); ++i)
                plane[i] = i * 4 + 3 < layer.rgba.size() ? layer.rgba[i * 4 + size_t(byte)] : 0;
            data.push_back(ChannelData(plane, layer.width, layer.height, compression));
        }
        Put32(out, uint32_t(layer.top));
        Put32(out, uint32_t(layer.left));
        // Bottom and right are exclusive edges: top 20 with height 30 gives 50.
        Put32(out, uint32_t(layer.top + layer.height));
        Put32(out, uint32_t(layer.left + layer.width));
        Put16(out, unsigned(ids.size()));
        for (size_t c = 0; c < ids.size(); ++c) {
            Put16(out, unsigned(ids[c]) & 0xFFFF);
            // The length includes the two-byte compression word ChannelData puts first.
            Put32(out, uint32_t(data[c].size()));
        }
        out += "8BIMnorm";
        Put8(out, layer.opacity);
        Put8(out, 0); // clipping
        Put8(out, layer.flags);
        Put8(out, 0);
        // Extra data: no mask, no blending ranges, the name padded to 4.
        std::string name = layer.name.substr(0, 255);
        // Rounds the length byte plus the name up to a multiple of 4: "Cloud" needs 6 bytes and
        // takes 8, so two zeros follow it.
        size_t nameBytes = (1 + name.size() + 3) / 4 * 4;
        Put32(out, uint32_t(8 + nameBytes));
        Put32(out, 0);
        Put32(out, 0);
        Put8(out, unsigned(name.size()));
        out += name;
        out.append(nameBytes - 1 - name.size(), '\0');
        channelData.push_back(std::move(data));
    }
    for (const std::vector<std::string>& data : channelData)
        for (const std::string& channel : data)
            out += channel;
    // The pad byte must come before the patch, so that the stored length counts it. The 4 is the
    // length field itself, which is not counted.
    if ((out.size() - layerInfo - 4) % 2)
        out.push_back('\0');
    Patch32(out, layerInfo, uint32_t(out.size() - layerInfo - 4));
    // This field belongs to the outer section, so the outer length is patched only after it.
    Put32(out, 0); // global layer mask
    Patch32(out, layerAndMask, uint32_t(out.size() - layerAndMask - 4));

    // The composite image: blank, PackBits, so large documents stay small.
    std::vector<uint8_t> blank(size_t(width) * size_t(height), 255);
    // One compression word serves all three planes, followed by 3 x height row lengths and then
    // the rows. A 640-pixel row packs to five repeats, 10 bytes.
    Put16(out, 1);
    std::string rows;
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < height; ++y) {
            std::string row = PackBitsRow(blank.data() + size_t(y) * size_t(width), width);
            Put16(out, unsigned(row.size()));
            rows += row;
        }
    return out + rows;
}

} // namespace PsdPack
