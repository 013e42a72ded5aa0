// The achievements screen's own pictures. The list shows an open
// achievement on a grey strip with the locked emblem and a completed one on
// a dark brown strip with its own picture: a medallion in its category's
// colour and border (firsts a laurel wreath, feats a star burst, devotion a
// ring of beads, history a shield, challenges a banner) carrying the card
// emblem of what the achievement is about, with a red bar for a loss and a
// gold star for the expansion. The pictures are drawn for every name of the
// definitions file, so a new achievement gets its picture with no list to
// keep. Written after the other screens' pictures, so the dark strip
// replaces the light one drawn there.
#include "UiArtAchievements.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

#include "../cardart/ArtEmblems.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace UiArt {

namespace {

using namespace Palette;
using CardArt::Emblem;

const TablePicture kPictures[] = {
    // Dark strips, so that the white titles and the light descriptions read.
    {"achievements/achiev_bg.png", 1745, 112, Style::Plate, Colour{0.36f, 0.22f, 0.12f, 1}, Mark::None},
    {"achievements/achiev_bg_gray.png", 1745, 112, Style::Plate, Colour{0.30f, 0.29f, 0.28f, 1}, Mark::None},
    {"achievements/images/pach.png", 160, 160, Style::Token, kGrey, Mark::Question},
    {"achievements/images/ach.png", 160, 160, Style::Token, kGold, Mark::Star},
};

// One achievement picture's side: six fit in a row of a 1024 page.
constexpr int kSide = 160;
constexpr float kPi = 3.14159265f;

enum class Border { Laurel, Burst, Beads, Shield, Banner };

struct CategoryLook {
    const char* category;
    uint32_t disc;
    Border border;
};

const CategoryLook kCategories[] = {
    {"firsts", 0x2a5bb0, Border::Laurel},   {"feats", 0xa8322a, Border::Burst},
    {"devotion", 0x2f8a45, Border::Beads},  {"history", 0x7a3f8e, Border::Shield},
    {"challenges", 0xb98a1c, Border::Banner},
};

// The emblem of the first word the achievement's name contains.
struct Subject {
    const char* word;
    Emblem emblem;
};

const Subject kSubjects[] = {
    {"tutorial", Emblem::Library},      {"warnings", Emblem::Event},       {"colon", Emblem::Colony},
    {"government", Emblem::Government}, {"double_gov", Emblem::Government}, {"urban", Emblem::Theater},
    {"wonder", Emblem::Wonder},         {"pact", Emblem::Pact},            {"zorrick", Emblem::Leader},
    {"aggression", Emblem::Aggression}, {"uneven_war", Emblem::Aggression}, {"war", Emblem::War},
    {"uprising", Emblem::Arena},        {"impact", Emblem::Event},         {"events", Emblem::Event},
    {"beatings", Emblem::Infantry},     {"victory", Emblem::Leader},       {"leaders", Emblem::Leader},
    {"people", Emblem::Farm},           {"actions", Emblem::Action},       {"techs", Emblem::CivilTech},
    {"pass_and_play", Emblem::Leader},  {"modes", Emblem::Tactic},         {"tactics", Emblem::Tactic},
    {"hollywood", Emblem::Theater},     {"internet", Emblem::Lab},         {"space", Emblem::AirForce},
    {"fast_food", Emblem::Farm},        {"empire", Emblem::Construction},  {"red_cross", Emblem::Temple},
    {"united", Emblem::Pact},           {"manhattan", Emblem::Artillery},  {"culture", Emblem::Theater},
    {"science", Emblem::Lab},           {"economy", Emblem::Mine},         {"russian", Emblem::Cavalry},
    {"american", Emblem::Colonization}, {"french", Emblem::Artillery},     {"horde", Emblem::Cavalry},
    {"classic", Emblem::Temple},        {"britain", Emblem::Colony},       {"demarion", Emblem::Infantry},
    {"india", Emblem::Arena},           {"20th", Emblem::AirForce},        {"quarvin", Emblem::Library},
    {"boom", Emblem::Mine},             {"medicine", Emblem::Lab},         {"germans", Emblem::MilitaryTech},
    {"africa", Emblem::Farm},           {"spain", Emblem::Colonization},   {"samurai", Emblem::Infantry},
    {"apple", Emblem::CivilTech},       {"triplets", Emblem::Leader},      {"feats", Emblem::Bonus},
    {"devotion", Emblem::Action},       {"domination", Emblem::War},       {"all_types", Emblem::Tactic},
    {"score", Emblem::Bonus},           {"difference", Emblem::Bonus},     {"finish", Emblem::Plain},
};

// The definitions' names and categories, in file order.
struct Entry {
    std::string name;
    std::string category;
};

std::vector<Entry> ReadDefinitions(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    std::ifstream in(file);
    static const std::regex name(R"(^-\s*\{?\s*name:\s*([a-z0-9_]+))");
    static const std::regex category(R"(\bcategory:\s*([a-z]+))");
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, name))
            entries.push_back({match[1].str(), ""});
        if (!entries.empty() && std::regex_search(line, match, category))
            entries.back().category = match[1].str();
    }
    return entries;
}

bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// A word of the name ends in "2" ("max_domination2", not "triplet_20th").
bool SecondOfKind(const std::string& name) {
    for (size_t at = name.find('2'); at != std::string::npos; at = name.find('2', at + 1))
        if (at > 0 && std::isalpha((unsigned char)name[at - 1]) && (at + 1 == name.size() || name[at + 1] == '_'))
            return true;
    return false;
}

Emblem SubjectOf(const std::string& name) {
    for (const Subject& s : kSubjects)
        if (Has(name, s.word))
            return s.emblem;
    return Emblem::Bonus;
}

// A picture of this size drawn on the card art canvas, as a tool image.
Image ToImage(const CardArt::Canvas& canvas) {
    Image image(canvas.Width(), canvas.Height());
    image.rgba = canvas.Bytes();
    return image;
}

void Laurel(CardArt::Canvas& c, float cx, float cy, float r, const CardArt::Colour& leaf) {
    for (int side : {-1, 1})
        for (int i = 0; i < 9; ++i) {
            // From the bottom up each side, leaves leaning outwards.
            const float a = kPi / 2 + side * (0.35f + 0.27f * float(i));
            const float x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
            const float tilt = a + side * 0.9f;
            c.Line(leaf, x, y, x + std::cos(tilt) * r * 0.16f, y + std::sin(tilt) * r * 0.16f, r * 0.055f);
        }
    c.Ring(leaf, cx, cy, r * 0.97f, r * 0.035f);
}

void Burst(CardArt::Canvas& c, float cx, float cy, float r, const CardArt::Colour& gold) {
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        const float b = a + kPi / 12, d = a - kPi / 12;
        c.Triangle(gold, cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(b) * r * 0.7f,
                   cy + std::sin(b) * r * 0.7f, cx + std::cos(d) * r * 0.7f, cy + std::sin(d) * r * 0.7f);
    }
}

void Beads(CardArt::Canvas& c, float cx, float cy, float r, const CardArt::Colour& gold) {
    c.Ring(gold, cx, cy, r * 0.86f, r * 0.04f);
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) * kPi / 8;
        c.Circle(gold, cx + std::cos(a) * r * 0.93f, cy + std::sin(a) * r * 0.93f, r * 0.065f);
    }
}

// A numeral "1" of height `h` centred on (cx, cy): the stem, the flag at
// its top and the foot, over a dark rim.
void NumeralOne(CardArt::Canvas& c, float cx, float cy, float h, const CardArt::Colour& fill,
                const CardArt::Colour& rim) {
    const float top = cy - h / 2, bottom = cy + h / 2, stroke = h * 0.09f;
    for (const auto& [colour, width] : {std::pair{rim, stroke * 1.7f}, std::pair{fill, stroke}}) {
        c.Line(colour, cx + h * 0.04f, top, cx + h * 0.04f, bottom, width);
        c.Line(colour, cx + h * 0.04f, top, cx - h * 0.2f, top + h * 0.2f, width);
        c.Line(colour, cx - h * 0.2f, bottom, cx + h * 0.26f, bottom, width);
    }
}

// A five-pointed star of radius `r` centred on (cx, cy).
void FivePointStar(CardArt::Canvas& c, float cx, float cy, float r, const CardArt::Colour& colour) {
    for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + float(i) * 2 * kPi / 5;
        c.Triangle(colour, cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(a + 2.2f) * r * 0.42f,
                   cy + std::sin(a + 2.2f) * r * 0.42f, cx + std::cos(a - 2.2f) * r * 0.42f,
                   cy + std::sin(a - 2.2f) * r * 0.42f);
    }
    c.Circle(colour, cx, cy, r * 0.42f);
}

// The medallion of a category: its border, the disc and a gold rim.
void Medallion(CardArt::Canvas& c, const CategoryLook& look, float& discRadius) {
    const float cx = kSide / 2.0f, cy = kSide / 2.0f, r = kSide / 2.0f - 3;
    const CardArt::Colour gold = CardArt::Hex(0xe2b654), dark = CardArt::Hex(0x2a1a0c);
    const CardArt::Colour disc = CardArt::Hex(look.disc);
    discRadius = r * 0.72f;
    switch (look.border) {
    case Border::Laurel:
        Laurel(c, cx, cy, r * 0.88f, CardArt::Hex(0xd7a93c));
        break;
    case Border::Burst:
        Burst(c, cx, cy, r, gold);
        break;
    case Border::Beads:
        Beads(c, cx, cy, r, gold);
        break;
    case Border::Shield:
        c.Box(dark, cx, cy - r * 0.2f, r * 0.82f, r * 0.62f, r * 0.12f);
        c.Triangle(dark, cx - r * 0.82f, cy + r * 0.3f, cx + r * 0.82f, cy + r * 0.3f, cx, cy + r);
        c.Box(gold, cx, cy - r * 0.22f, r * 0.76f, r * 0.56f, r * 0.1f);
        c.Triangle(gold, cx - r * 0.76f, cy + r * 0.3f, cx + r * 0.76f, cy + r * 0.3f, cx, cy + r * 0.92f);
        discRadius = r * 0.62f;
        break;
    case Border::Banner:
        c.Box(CardArt::Shade(disc, 0.6f), cx, cy + r * 0.55f, r * 0.98f, r * 0.17f, r * 0.04f);
        c.Triangle(CardArt::Shade(disc, 0.45f), cx - r * 0.98f, cy + r * 0.38f, cx - r * 0.7f, cy + r * 0.72f,
                   cx - r * 0.98f, cy + r * 0.72f);
        c.Triangle(CardArt::Shade(disc, 0.45f), cx + r * 0.98f, cy + r * 0.38f, cx + r * 0.7f, cy + r * 0.72f,
                   cx + r * 0.98f, cy + r * 0.72f);
        break;
    }
    c.Circle(dark, cx, cy, discRadius + 4);
    c.Circle(gold, cx, cy, discRadius + 2);
    c.Circle(CardArt::Shade(disc, 0.7f), cx, cy, discRadius);
    c.Circle(disc, cx - discRadius * 0.08f, cy - discRadius * 0.1f, discRadius * 0.88f);
}

// The category's own emblem: the medallion with its mark (the firsts a
// gold "1" in the wreath).
Image CategoryEmblem(const CategoryLook& look) {
    CardArt::Canvas c(kSide, kSide);
    float disc = 0;
    Medallion(c, look, disc);
    const CardArt::Colour gold = CardArt::Hex(0xf0cf72), rim = CardArt::Hex(0x3a2410);
    const float cx = kSide / 2.0f, cy = kSide / 2.0f;
    if (look.border == Border::Laurel) {
        NumeralOne(c, cx, cy, disc * 1.15f, gold, rim);
        return ToImage(c);
    }
    if (look.border == Border::Burst) {
        FivePointStar(c, cx, cy, disc * 0.66f, gold);
        return ToImage(c);
    }
    const Emblem mark = look.border == Border::Beads    ? Emblem::Action
                        : look.border == Border::Shield ? Emblem::Leader
                                                        : Emblem::Tactic;
    CardArt::DrawEmblem(c, mark, cx, cy, disc * 1.5f, gold, CardArt::Hex(0xfff4d6));
    return ToImage(c);
}

// Accents an achievement's emblem may take; its name picks one, so two
// achievements about the same thing still look apart.
const uint32_t kAccents[] = {0xf2c34e, 0x7fd6e8, 0xf08a5d, 0xa8e07a, 0xe7a0e0, 0xf4f1ea};

Image AchievementPicture(const std::string& name, const CategoryLook& look) {
    CardArt::Canvas c(kSide, kSide);
    CardArt::Seeded seed(name);
    CategoryLook tinted = look;
    // The disc's shade varies a little by name around the category's colour.
    const CardArt::Colour shade = CardArt::Shade(CardArt::Hex(look.disc), seed.Range(0.82f, 1.12f));
    auto channel = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    tinted.disc = channel(shade.r) << 16 | channel(shade.g) << 8 | channel(shade.b);
    float disc = 0;
    Medallion(c, tinted, disc);
    const float cx = kSide / 2.0f, cy = kSide / 2.0f;
    const CardArt::Colour ink = CardArt::Hex(0xfff1d2);
    const CardArt::Colour accent = CardArt::Hex(kAccents[size_t(seed.Next() * 6) % 6]);
    const Emblem subject = SubjectOf(name);
    if (subject == Emblem::Bonus)
        FivePointStar(c, cx, cy, disc * 0.62f, ink);
    else
        CardArt::DrawEmblem(c, subject, cx, cy, disc * 1.45f, ink, accent);
    // The firsts carry a small "1" under the emblem.
    if (look.border == Border::Laurel)
        NumeralOne(c, cx, cy + disc * 0.74f, disc * 0.34f, accent, CardArt::Hex(0x3a2410));
    // Counting achievements ("n_", "_numbers", "_all"): beads for the count.
    if (name.rfind("n_", 0) == 0 || Has(name, "_all") || Has(name, "numbers"))
        for (int i = -1; i <= 1; ++i)
            c.Circle(accent, cx + float(i) * disc * 0.3f, cy - disc * 0.7f, disc * 0.08f);
    // The second of two achievements of one kind ("..._domination2"): two
    // gold chevrons below.
    if (SecondOfKind(name))
        for (int i = 0; i < 2; ++i) {
            const float y = cy + disc * (0.5f + 0.16f * float(i));
            c.Line(accent, cx - disc * 0.22f, y, cx, y + disc * 0.12f, disc * 0.05f);
            c.Line(accent, cx, y + disc * 0.12f, cx + disc * 0.22f, y, disc * 0.05f);
        }
    // A loss or a broken pact: a red bar across.
    if (Has(name, "lost") || Has(name, "defeat") || Has(name, "breaking") || Has(name, "no_culture") ||
        Has(name, "reverse"))
        c.Line(CardArt::Hex(0xd8332a), cx - disc * 0.62f, cy + disc * 0.62f, cx + disc * 0.62f, cy - disc * 0.62f,
               disc * 0.09f);
    // The expansion, or the two sets mixed: a gold star at the top right.
    if (Has(name, "_exp") || Has(name, "_mix")) {
        const float sx = cx + disc * 0.78f, sy = cy - disc * 0.78f, sr = disc * 0.28f;
        c.Circle(CardArt::Hex(0x3a2410), sx, sy, sr * 1.05f);
        FivePointStar(c, sx, sy, sr * 0.9f, accent);
    }
    // Challenges of a colour show it on the banner.
    static const std::pair<const char*, uint32_t> kColours[] = {{"white", 0xf4f1ea}, {"yellow", 0xf2d23a},
                                                                {"red", 0xd8332a},   {"green", 0x4fb04a},
                                                                {"orange", 0xef8a25}, {"purple", 0x8e4fb5}};
    if (look.border == Border::Banner)
        for (const auto& [word, rgb] : kColours)
            if (Has(name, word))
                c.Box(CardArt::Hex(rgb), cx, cy + (kSide / 2.0f - 3) * 0.55f, disc * 0.5f, 5, 2);
    return ToImage(c);
}

const CategoryLook* LookOf(const std::string& category) {
    for (const CategoryLook& look : kCategories)
        if (category == look.category)
            return &look;
    return nullptr;
}

} // namespace

bool WriteAchievementPictures(const std::filesystem::path& rom, const std::filesystem::path& definitions) {
    for (const TablePicture& p : kPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    for (const CategoryLook& look : kCategories)
        if (!ToolImage::writePng(rom / "achievements/images" / (std::string(look.category) + ".png"),
                                 CategoryEmblem(look)))
            return false;
    const std::vector<Entry> entries = ReadDefinitions(definitions);
    if (entries.empty()) {
        std::fprintf(stderr, "uiartgen: no achievement in %s\n", definitions.string().c_str());
        return false;
    }
    for (const Entry& entry : entries) {
        const CategoryLook* look = LookOf(entry.category);
        if (!look) {
            std::fprintf(stderr, "uiartgen: achievement %s has no known category\n", entry.name.c_str());
            return false;
        }
        if (!ToolImage::writePng(rom / "achievements/images" / (entry.name + ".png"),
                                 AchievementPicture(entry.name, *look)))
            return false;
    }
    return true;
}

} // namespace UiArt
