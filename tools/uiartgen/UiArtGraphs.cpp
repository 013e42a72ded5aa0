// The statistics graphs' pictures:
//   gamescene/statsgraph/icons/vurn_graphs_icon_<stat>.png   the stat icons (96 x 96):
//       culture, culture_on_event, culturex (famine), food, resources, science, strength,
//       leaders_wonders_govs, and check_ok (the player check box's tick)
//   gamescene/statsgraph/buttons/vurn_graphs_button_<stat>[_checked].png
//       the six graph-type buttons, plain and chosen (160 x 160)
//   gamescene/statsgraph/buttons/button_graphs[_pushed].png   the game's graph button (100 x 100)
//   remainders/war/uncombined/war_<colour>_vs.png, war_vs_<colour>.png
//   remainders/aggression/attacker_<colour>.png, defender_<colour>.png
//   gamescene/statsgraph/colonizations/colonization_bonus_<colour>.png
//       the markers (64 x 64); the attacker's picture fills the left half,
//       the defender's the right half, drawn over each other
//   gamescene/statsgraph/wonderIcons/wonder_icon_<wonder>.png   one per wonder (96 x 96)
//   gamescene/statsgraph/wonderIcons/wonder_icon_outline_{r,b,g,y}.png   the frames
// Seat colours are the four of the game only: red, blue, green, yellow.
#include "UiArtGraphs.h"

#include "ToolFiles.h"
#include "UiArtBoard.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace UiArt {

namespace {

using namespace Palette;

struct Seat {
    const char* name;
    const char* letter;
    Colour colour;
};
const Seat kSeats[] = {{"red", "r", kRed}, {"blue", "b", kBlue}, {"green", "g", kGreen}, {"yellow", "y", kYellow}};

// The symbol of a stat, drawn in `ink` at the centre, `r` its reach.
float StatSymbol(const std::string& stat, float x, float y, float r) {
    if (stat == "culture" || stat == "culture_on_event" || stat == "culturex") // a five-pointed star
        return MarkDistance(Mark::Star, x, y, r * 1.25f);
    if (stat == "food") // a grain: an ear of three ovals on a stalk
        return std::min({std::hypot(x * 1.8f, y + r * 0.45f) - r * 0.5f, std::hypot(x * 1.8f, y) - r * 0.5f,
                         RoundedBox(x, y - r * 0.5f, r * 0.06f, r * 0.5f, r * 0.06f)});
    if (stat == "resources") // a cube
        return RoundedBox(x, y, r * 0.7f, r * 0.7f, r * 0.12f);
    if (stat == "science") // a flask ring: two crossing rings
        return std::min(std::fabs(std::hypot(x * 0.5f, y) - r * 0.45f), std::fabs(std::hypot(x, y * 0.5f) - r * 0.45f)) -
               r * 0.08f;
    if (stat == "strength") // crossed swords
        return MarkDistance(Mark::Cross, x, y, r * 1.5f);
    if (stat == "leaders_wonders_govs") // a crown: a band with three points
        return std::min(RoundedBox(x, y - r * 0.35f, r * 0.8f, r * 0.25f, r * 0.05f),
                        std::max(std::fabs(std::fmod(x + r * 3.2f, r * 0.8f) - r * 0.4f) * 2.0f - (y + r * 0.9f),
                                 std::max(std::fabs(x) - r * 0.8f, y - r * 0.1f)));
    return MarkDistance(Mark::Check, x, y, r); // check_ok: a tick
}

Colour StatColour(const std::string& stat) {
    if (stat == "culture" || stat == "culture_on_event" || stat == "culturex")
        return {0.55f, 0.25f, 0.62f, 1};
    if (stat == "food")
        return {0.85f, 0.62f, 0.12f, 1};
    if (stat == "resources")
        return {0.52f, 0.33f, 0.18f, 1};
    if (stat == "science")
        return {0.18f, 0.45f, 0.80f, 1};
    if (stat == "strength")
        return {0.75f, 0.18f, 0.15f, 1};
    if (stat == "leaders_wonders_govs")
        return {0.80f, 0.62f, 0.20f, 1};
    return {0.20f, 0.62f, 0.25f, 1};
}

Image StatIcon(const std::string& stat, int size) {
    const float r = size / 2.0f - 2;
    return Draw(size, size, [&](float x, float y, Colour& c) {
        Over(c, kDark, Cover(std::hypot(x, y) - r));
        Over(c, StatColour(stat), Cover(std::hypot(x, y) - r + 4));
        Over(c, kLight, Cover(StatSymbol(stat, x, y, r * 0.62f)));
        if (stat == "culture_on_event") // a small event mark
            Over(c, kGold, Cover(std::hypot(x - r * 0.6f, y + r * 0.6f) - r * 0.28f));
        if (stat == "culturex") // famine: the star struck through
            Over(c, Colour{0.70f, 0.08f, 0.06f, 1}, Cover(MarkDistance(Mark::Cross, x, y, r * 1.1f)));
    });
}

// A round wooden button around a stat symbol; the chosen one has a gold
// ring and a lighter face.
Image GraphButton(const std::string& stat, bool checked) {
    constexpr int kSize = 160;
    const float r = kSize / 2.0f - 3;
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - r;
        if (checked)
            Over(c, Colour{1.0f, 0.85f, 0.4f, 0.5f}, Cover(d - 1));
        Over(c, kDark, Cover(d + (checked ? 0 : 3)));
        Over(c, checked ? kGold : kWood, Cover(d + 6));
        Over(c, checked ? Colour{0.98f, 0.92f, 0.76f, 1} : Colour{0.86f, 0.79f, 0.65f, 1}, Cover(d + 14));
        Over(c, StatColour(stat), Cover(StatSymbol(stat, x, y, r * 0.55f)));
    });
}

// The graph button: a wooden square with three bars.
Image GraphsButton(bool pushed) {
    constexpr int kSize = 100;
    const float shade = pushed ? 0.75f : 1.0f;
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        const float box = RoundedBox(x, y, 48, 48, 16);
        Over(c, kDark, Cover(box));
        Over(c, Colour{kWood.r * shade, kWood.g * shade, kWood.b * shade, 1}, Cover(box + 4));
        const float heights[3] = {14, 24, 32};
        for (int i = 0; i < 3; ++i)
            Over(c, kGold, Cover(RoundedBox(x + 20 - 20.0f * float(i), y + 26 - heights[i], 7, heights[i], 2)));
    });
}

// A marker half: a shield (war), an arrow (aggression) in the seat colour
// on the left (attacker) or right (defender) half of the square.
Image MarkerHalf(const Colour& seat, bool left, bool arrow) {
    constexpr int kSize = 64;
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        const float half = left ? x + 16 : x - 16; // centre of the half
        if ((left && x > 0) || (!left && x < 0))
            return;
        float d;
        if (arrow) // a wedge pointing at the other half
            d = std::max(std::fabs(y) - (left ? 14 - half : 14 + half) * 0.9f, std::fabs(half) - 14);
        else // a shield: a box with a rounded point below
            d = std::min(RoundedBox(half, y + 6, 13, 16, 3), std::hypot(half, y - 8) - 13);
        Over(c, kDark, Cover(d));
        Over(c, seat, Cover(d + 3));
    });
}

Image Colonization(const Colour& seat) {
    constexpr int kSize = 64;
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        Over(c, kDark, Cover(std::hypot(x, y) - 30));
        Over(c, seat, Cover(std::hypot(x, y) - 27));
        // A sail and a hull.
        Over(c, kLight, Cover(std::max({-x - 2, x - 14 + (y + 16) * 0.0f, y - 6, -y - 18 + x * 0.9f})));
        Over(c, kLight, Cover(RoundedBox(x, y + 13, 18, 5, 5)));
    });
}

// A wonder's emblem: a stepped pyramid of a hue taken from its identifier.
Image WonderIcon(const std::string& id) {
    constexpr int kSize = 96;
    unsigned h = 2166136261u;
    for (char ch : id)
        h = (h ^ (unsigned char)ch) * 16777619u;
    const Colour tint{0.45f + float(h % 40) / 100.0f, 0.35f + float((h / 40) % 40) / 100.0f,
                      0.25f + float((h / 1600) % 40) / 100.0f, 1};
    const int steps = 2 + int(h % 3);
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        Over(c, kDark, Cover(RoundedBox(x, y, 44, 44, 10)));
        Over(c, Colour{0.93f, 0.87f, 0.75f, 1}, Cover(RoundedBox(x, y, 40, 40, 8)));
        for (int s = 0; s < steps; ++s) {
            const float w = 30 - 24.0f * float(s) / float(steps), top = 26 - 52.0f * float(s + 1) / float(steps);
            Over(c, tint, Cover(RoundedBox(x, y - (top + 26.0f / float(steps)), w, 26.0f / float(steps) - 1, 2)));
        }
    });
}

Image Outline(const Colour& seat) {
    constexpr int kSize = 96;
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        const float ring = std::fabs(RoundedBox(x, y, 44, 44, 10)) - 3;
        Over(c, seat, Cover(ring));
    });
}

// The original identifiers of the wonders of a card list ("type: W"); a
// rebalanced card ("set: R1") shares the picture of its original.
bool Wonders(const std::filesystem::path& list, std::vector<std::string>& ids) {
    std::string text;
    if (!ToolFiles::ReadFile(list.string(), text))
        return false;
    std::istringstream lines(text + "\n- id: end\n");
    std::string id, type, set;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string a, b, c;
        in >> a >> b >> c;
        if (a == "-" && b == "id:") {
            if (type == "W")
                ids.push_back(set == "R1" && id.size() > 2 ? id.substr(0, id.size() - 2) : id);
            id = c;
            type.clear();
            set.clear();
        } else if (a == "type:")
            type = b;
        else if (a == "set:")
            set = b;
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return !ids.empty();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    return text;
}

} // namespace

bool WriteGraphPictures(const std::filesystem::path& rom, const std::filesystem::path& cardsDir) {
    const std::filesystem::path graphs = rom / "gamescene" / "statsgraph";
    bool ok = true;
    for (const char* stat : {"culture", "culture_on_event", "culturex", "food", "resources", "science",
                             "strength", "leaders_wonders_govs", "check_ok"})
        ok = ok && ToolImage::writePng(graphs / "icons" / ("vurn_graphs_icon_" + std::string(stat) + ".png"),
                                       StatIcon(stat, 96));
    for (const char* stat : {"culture", "food", "resources", "science", "strength", "leaders_wonders_govs"})
        for (bool checked : {false, true})
            ok = ok && ToolImage::writePng(graphs / "buttons" /
                                               ("vurn_graphs_button_" + std::string(stat) +
                                                (checked ? "_checked" : "") + ".png"),
                                           GraphButton(stat, checked));
    ok = ok && ToolImage::writePng(graphs / "buttons" / "button_graphs.png", GraphsButton(false)) &&
         ToolImage::writePng(graphs / "buttons" / "button_graphs_pushed.png", GraphsButton(true));
    for (const Seat& seat : kSeats) {
        const std::string colour = seat.name;
        ok = ok &&
             ToolImage::writePng(rom / "remainders/war/uncombined" / ("war_" + colour + "_vs.png"),
                                 MarkerHalf(seat.colour, true, false)) &&
             ToolImage::writePng(rom / "remainders/war/uncombined" / ("war_vs_" + colour + ".png"),
                                 MarkerHalf(seat.colour, false, false)) &&
             ToolImage::writePng(rom / "remainders/aggression" / ("attacker_" + colour + ".png"),
                                 MarkerHalf(seat.colour, true, true)) &&
             ToolImage::writePng(rom / "remainders/aggression" / ("defender_" + colour + ".png"),
                                 MarkerHalf(seat.colour, false, true)) &&
             ToolImage::writePng(graphs / "colonizations" / ("colonization_bonus_" + colour + ".png"),
                                 Colonization(seat.colour)) &&
             ToolImage::writePng(graphs / "wondericons" / ("wonder_icon_outline_" + std::string(seat.letter) + ".png"),
                                 Outline(seat.colour));
    }
    std::vector<std::string> wonders;
    if (!Wonders(cardsDir / "CivilCards.yaml", wonders))
        return false;
    for (const std::string& id : wonders)
        ok = ok && ToolImage::writePng(graphs / "wondericons" / ("wonder_icon_" + Lower(id) + ".png"), WonderIcon(id));
    return ok;
}

} // namespace UiArt
