// cardart: draws every card picture and face piece into the rom tree.
//
//   cardart CARDS_DIR ROM_DIR
//
// Reads CARDS_DIR/CivilCards.yaml and CARDS_DIR/MilitaryCards.yaml and
// writes, under ROM_DIR in lower-case names (rom:// lookups fold paths to
// lower case): each civil card's small PNG and full-size JPEG, leader
// portraits, their avatar pictures and used-leader reminders and their
// background, each military card's picture, the face
// kit (backs, bands, icons, digit sets, value and cost pictures, houses,
// tokens, faces, position icons, frames, the card-row cross), the military
// face kit (frames, backs, pact marks, reminders and seals, tactic tokens) and the
// building billboards beside tableau cards, as layered PSDs or single
// pictures. One palette per card kind, one emblem per technology type,
// details seeded by the card's identifier: the same input always gives the
// same bytes. Bad input gives a message and exit status 1.
#include "ArtCanvas.h"
#include "ArtEmblems.h"
#include "BraskConfig.h"
#include "PsdWriter.h"
#include "ToolFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace CardArt;

namespace {

// General card kinds, in the order the game numbers them.
const char* const kKindNames[8] = {"Production", "Urban", "Unit", "ExtraTechnology",
                                   "Wonder",     "Leader", "Government", "Action"};
// Goes into output file names, and is indexed without a bounds check, so callers pass an age from
// 0 to 3.
const char* const kAgeNames[4] = {"A", "1", "2", "3"};

// Shared by the scenes, bands, icons and boards: top and bottom are the two ends of a vertical
// gradient, ink is for outlines and emblems, accent for the brighter details.
struct Palette {
    Colour top, bottom, ink, accent;
};

// Any kind outside 0 to 7 gets the Action colours of row 7, the same kind CivilEntry starts with,
// so a card of unknown type still has a palette.
Palette KindPalette(int kind) {
    static const uint32_t kColours[8][4] = {
        {0x8a6a3a, 0xd9b77a, 0x4a3212, 0xf2d25a}, {0x5d6b7a, 0xb8c4cc, 0x2b3440, 0xe6e0c8},
        {0x7a2a22, 0xd07060, 0x3a120e, 0xe8c070}, {0x1f5a7a, 0x7cc4e0, 0x0e2a3a, 0xf0f0e0},
        {0x5a3a7a, 0xc0a0e0, 0x2a1640, 0xf0d070}, {0x3a6a2a, 0xa8d890, 0x1a3a10, 0xf0e0a0},
        {0x8a5a1a, 0xf0b060, 0x402808, 0xfff0c0}, {0x8a7a2a, 0xf0e080, 0x403808, 0xfffff0},
    };
    const uint32_t* c = kColours[kind >= 0 && kind < 8 ? kind : 7];
    return Palette{Hex(c[0]), Hex(c[1]), Hex(c[2]), Hex(c[3])};
}

// What the drawing code needs of one civil card. The defaults describe an action card of age 0,
// which is what a node with nothing but an id turns into.
struct CivilEntry {
    // Names the used-leader reminder, which is written once per identifier. The other card
    // pictures go by original.
    std::string id;
    std::string original; // without the rebalanced set's two-character suffix
    int kind = 7;
    Emblem emblem = Emblem::Plain;
    std::string buildingName; // farm, lab, infantry, colonization, ... (empty for the rest)
    int age = 0;
    // Number of entries in the card's wonder_cost list, 0 when it has none. WriteWonderBoard
    // raises 0 to one stage.
    int phases = 0;
    // The build_limit as read from the card, 0 when absent. It matters through the set of limits
    // gathered beside it, for which house pictures are drawn.
    int limit = 0;
    // Set for wonders alone. It moves the card from the staged PSD to a single crossed-out
    // billboard.
    bool ravaged = false;
};

// One row ties a card's type code to everything derived from it, so a new type needs a row here,
// and a row in kTypeIcons if it is to have an icon.
struct KindCode {
    const char* code;
    int kind;
    Emblem emblem;
    const char* building;
};

// Codes are compared whole and with case: "A" is an action card, "art" and "arena" are something
// else. The building text becomes the front of a billboard file name, so changing it renames
// pictures.
const KindCode kCivilKinds[] = {
    {"farm", 0, Emblem::Farm, "farm"},          {"mine", 0, Emblem::Mine, "mine"},
    {"lab", 1, Emblem::Lab, "lab"},             {"temple", 1, Emblem::Temple, "temple"},
    {"library", 1, Emblem::Library, "library"}, {"theater", 1, Emblem::Theater, "theater"},
    {"arena", 1, Emblem::Arena, "arena"},       {"inf", 2, Emblem::Infantry, "infantry"},
    {"cav", 2, Emblem::Cavalry, "cavalry"},     {"art", 2, Emblem::Artillery, "artillery"},
    {"air", 2, Emblem::AirForce, "airforces"},  {"expl", 3, Emblem::Colonization, "colonization"},
    {"civil", 3, Emblem::CivilTech, "civil"},   {"milit", 3, Emblem::MilitaryTech, "military"},
    {"build", 3, Emblem::Construction, "construction"},
    {"W", 4, Emblem::Wonder, ""},               {"P", 5, Emblem::Leader, ""},
    {"G", 6, Emblem::Government, ""},           {"A", 7, Emblem::Action, ""},
};

// Type icon names by emblem, as the card's type icon file names them.
struct TypeIcon {
    Emblem emblem;
    const char* name;
    int kind;
};
// The names go into the file names letter for letter, so a respelling here moves the picture to
// another path. The number is the kind whose palette colours the icon.
const TypeIcon kTypeIcons[] = {
    {Emblem::Farm, "Farm", 0},         {Emblem::Mine, "Mine", 0},
    {Emblem::Lab, "Lab", 1},           {Emblem::Temple, "Temple", 1},
    {Emblem::Library, "Library", 1},   {Emblem::Theater, "Theater", 1},
    {Emblem::Arena, "Arena", 1},       {Emblem::Infantry, "Infantry", 2},
    {Emblem::Cavalry, "Cavalry", 2},   {Emblem::Artillery, "Artilery", 2},
    {Emblem::AirForce, "AirForces", 2}, {Emblem::Colonization, "ColonizationTechnology", 3},
    {Emblem::CivilTech, "CivilTechnology", 3}, {Emblem::MilitaryTech, "MilitaryTechnology", 3},
    {Emblem::Construction, "ConstructionTechnology", 3},
};

// A military card type has one base colour. The scene palette, the frames and the panels shade
// their tones from it.
struct MilitaryKind {
    const char* code;
    Emblem emblem;
    uint32_t colour;
};
// The last row, index 7, is the fallback that WriteMilitaryPictures addresses by number. A new row
// has to go in before it with that index adjusted, or unknown types take another row's look.
const MilitaryKind kMilitaryKinds[] = {
    {"E", Emblem::Event, 0x55aa00},  {"T", Emblem::Tactic, 0xcc3366}, {"A", Emblem::Aggression, 0x996633},
    {"W", Emblem::War, 0x666666},    {"P", Emblem::Pact, 0x3355ee},   {"B", Emblem::Bonus, 0x009999},
    {"N", Emblem::Colony, 0x55aa00}, {"X", Emblem::Plain, 0xcc9900},
};

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Every picture goes out through this class. It turns a rom path into a host path, counts it, and
// remembers whether any write has failed, so the drawing functions can ignore the returned bool
// and main checks ok once at the end.
class Writer {
public:
    explicit Writer(std::string rom) : root(std::move(rom)) {}

    // The host path of a rom path, its folder created.
    std::string Path(const std::string& romPath) {
        // Only the rom path is lowered; the root keeps the case the user typed. The rom path must
        // be relative, because joining an absolute one with operator/ would drop the root.
        std::filesystem::path path = std::filesystem::path(root) / Lower(romPath);
        // The error_code overload keeps create_directories from throwing. Its result is not looked
        // at here; the write that follows decides whether the picture counts as failed.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        // Counts before the write, so a failed picture is included too. main prints the number
        // only when no write failed.
        ++count;
        return path.string();
    }
    bool Png(const std::string& romPath, const Canvas& canvas) { return note(WritePng(Path(romPath), canvas)); }
    bool Jpeg(const std::string& romPath, const Canvas& canvas) {
        return note(WriteJpeg(Path(romPath), canvas, 75));
    }
    // The layers are packed into one string in memory first, and the file is then written from it
    // in a single call.
    bool Psd(const std::string& romPath, int width, int height, const std::vector<PsdPack::Layer>& layers) {
        std::string bytes = PsdPack::WritePsd(width, height, layers, PsdPack::Compression::PackBits);
        return note(ToolFiles::WriteFileAtomically(Path(romPath), bytes.data(), bytes.size()));
    }
    bool ok = true;
    int count = 0;

private:
    // Once ok is false it stays false, whatever later writes do. The write itself has already run
    // when this is called, so the && skips no picture after a failure.
    bool note(bool written) {
        ok = ok && written;
        return written;
    }
    std::string root;
};

// ---- shared drawing -------------------------------------------------------

// "A" as a letter, ages I to III as that many bars.
void DrawAgeMark(Canvas& c, int age, float cx, float cy, float size, const Colour& ink) {
    // The stroke radius follows the size, so the mark keeps its proportions from the 12 pixel one
    // on a building to the 44 pixel one on a card back.
    float r = size * 0.07f;
    // DrawSideLetter relies on this branch for its letter A, so a change to the strokes shows on
    // the pact pictures as well.
    if (age <= 0) {
        c.Line(ink, cx - size * 0.3f, cy + size * 0.4f, cx, cy - size * 0.4f, r);
        c.Line(ink, cx, cy - size * 0.4f, cx + size * 0.3f, cy + size * 0.4f, r);
        c.Line(ink, cx - size * 0.15f, cy + size * 0.08f, cx + size * 0.15f, cy + size * 0.08f, r);
        return;
    }
    for (int i = 0; i < age; ++i) {
        // Centres the row of bars on cx. With size 100, age 3 gives offsets of -28, 0 and 28, and
        // age 2 gives -14 and 14.
        float x = cx + (float(i) - float(age - 1) * 0.5f) * size * 0.28f;
        c.Line(ink, x, cy - size * 0.4f, x, cy + size * 0.4f, r);
    }
}

// A card picture: the kind's sky, seeded hills and sun, the emblem, age marks.
// What a scene carries over its landscape: the emblem standing in the middle
// and the age mark in the top left corner.
enum ScenePart : unsigned { kFigure = 1, kAgeMark = 2, kWholeScene = kFigure | kAgeMark };

// Paints back to front: sky, sun, hills, halo with emblem, age mark, border. All positions are
// fractions of the canvas, so one seed gives the same composition at different sizes of the same
// shape. The random values come from one sequence, so an extra rnd.Range call changes whatever is
// drawn after it and alters every existing picture.
void DrawScene(Canvas& c, const Palette& pal, Emblem emblem, int age, const std::string& seedText,
               unsigned parts = kWholeScene) {
    // The text is the card's identifier, or a fixed name for the leader background, and is the one
    // source of variation between two cards of equal kind and age.
    Seeded rnd(seedText);
    float w = float(c.Width()), h = float(c.Height()), m = std::min(w, h);
    c.VerticalGradient(Shade(pal.top, rnd.Range(0.85f, 1.15f)), Shade(pal.bottom, rnd.Range(0.9f, 1.1f)));
    c.Circle(Colour{pal.accent.r, pal.accent.g, pal.accent.b, 0.55f}, w * rnd.Range(0.15f, 0.85f),
             h * rnd.Range(0.1f, 0.3f), m * rnd.Range(0.08f, 0.14f));
    // Each hill is a circle centred on the lower edge or up to 15% of the height below it, so just
    // its cap shows. The mix runs 0.25, 0.45, 0.65, taking later hills closer to the bottom
    // colour.
    for (int i = 0; i < 3; ++i) {
        Colour hill = Shade(Mix(pal.top, pal.bottom, 0.25f + 0.2f * float(i)), 0.8f);
        c.Circle(hill, w * rnd.Range(-0.1f, 1.1f), h * (1.0f + rnd.Range(0.0f, 0.15f)), m * rnd.Range(0.3f, 0.45f));
    }
    // On a 130 x 160 card m is 130, so the emblem comes out between about 69 and 78 pixels.
    float size = m * 0.58f * rnd.Range(0.92f, 1.04f);
    float ex = w * 0.5f + m * rnd.Range(-0.03f, 0.03f), ey = h * 0.52f + m * rnd.Range(-0.03f, 0.03f);
    // The faint white disc goes down first to lift the dark ink of the emblem off the landscape.
    if (parts & kFigure) {
        c.Circle(Colour{1, 1, 1, 0.22f}, ex, ey, size * 0.62f);
        DrawEmblem(c, emblem, ex, ey, size, pal.ink, pal.accent);
    }
    if (parts & kAgeMark)
        DrawAgeMark(c, age, w * 0.12f, h * 0.1f, m * 0.12f, Colour{pal.ink.r, pal.ink.g, pal.ink.b, 0.7f});
    // Drawn last so that sun and hills cannot cover it, and drawn whatever parts says. The floor
    // of one pixel takes effect when the shorter side is under about 67 pixels.
    c.Border(Colour{pal.ink.r, pal.ink.g, pal.ink.b, 0.6f}, std::max(1.0f, m * 0.015f), 0);
}

// A round token: rim, body and a highlight.
void DrawToken(Canvas& c, const Colour& body, bool hollow) {
    float w = float(c.Width()), h = float(c.Height()), r = std::min(w, h) * 0.46f;
    // An empty place is a ring alone. It returns before the discs, so the middle stays unpainted
    // and lets the background through.
    if (hollow) {
        c.Ring(Shade(body, 0.8f), w / 2, h / 2, r * 0.85f, r * 0.18f);
        return;
    }
    // The darker full disc goes first and the body covers all but its rim. On a 64 pixel canvas
    // the radii are about 29.4 and 25.3, which leaves a rim of some 4 pixels.
    c.Circle(Shade(body, 0.55f), w / 2, h / 2, r);
    c.Circle(body, w / 2, h / 2, r * 0.86f);
    c.Circle(Colour{1, 1, 1, 0.45f}, w / 2 - r * 0.3f, h / 2 - r * 0.3f, r * 0.25f);
}

// A badge for a value: a tinted disc with an emblem.
void DrawBadge(Canvas& c, Emblem emblem, const Colour& body, const Colour& ink) {
    // Measures by the shorter side, so the disc stays round on the oblong canvases of the value
    // pictures: 86 x 126 gives m = 86 and discs of about 41 and 36 pixels radius, with empty space
    // above and below.
    float w = float(c.Width()), h = float(c.Height()), m = std::min(w, h);
    c.Circle(Shade(body, 0.6f), w / 2, h / 2, m * 0.48f);
    c.Circle(body, w / 2, h / 2, m * 0.42f);
    DrawEmblem(c, emblem, w / 2, h / 2, m * 0.62f, ink, Hex(0xffffff));
}

// A cost plaque: a rounded square in its colour, room for the number in the middle.
void DrawCostPlaque(Canvas& c, const Colour& body, bool bonus) {
    float w = float(c.Width()), h = float(c.Height());
    // Box takes a centre, half extents and a corner radius, so 0.47 of the width covers 94% of it.
    // The lighter box on top leaves the darker one visible as an edge.
    c.Box(Shade(body, 0.5f), w / 2, h / 2, w * 0.47f, h * 0.47f, w * 0.18f);
    c.Box(body, w / 2, h / 2, w * 0.41f, h * 0.41f, w * 0.14f);
    if (bonus)
        c.Ring(Hex(0x60d060), w / 2, h / 2, w * 0.44f, w * 0.05f);
}

// ---- the face kit ---------------------------------------------------------

void WriteDigits(Writer& out) {
    // One style of digits. The prefix holds both the folder and the start of the file name, and
    // the digit is appended to it directly.
    struct Set {
        const char* prefix;
        uint32_t fill, outline;
    };
    const Set sets[] = {
        {"Cards/img/big_", 0xfff6e0, 0x2a1a0a},
        {"Cards/img/cost_", 0x3a2410, 0xf6e8c8},
        {"Cards/img/tech_cost_", 0xffffff, 0x123a5a},
        {"Cards/img/cards_cost_bonus/tech_cost_", 0xd8ffd0, 0x1a5a1a},
        {"Cards/img/red_", 0xffe0d8, 0x8a1010},
    };
    for (const Set& set : sets) {
        // Every style is drawn twice, plain and with "_minus" added to the name, which makes 20
        // pictures per style and 100 in all.
        for (int minus = 0; minus < 2; ++minus) {
            for (int d = 0; d <= 9; ++d) {
                Canvas c(40, 64);
                // The minus variant moves 60% of the way to red and keeps its outline, so the
                // styles can still be told apart.
                Colour fill = minus ? Mix(Hex(set.fill), Hex(0xff4040), 0.6f) : Hex(set.fill);
                DrawDigit(c, d, 2, 2, 36, 60, 4.0f, fill, Hex(set.outline));
                out.Png(std::string(set.prefix) + std::to_string(d) + (minus ? "_minus" : "") + ".png", c);
            }
        }
    }
    // The sign is a picture of its own, made of a light bar over a larger dark one. The plus below
    // gets its outline the same way, so the dark shapes have to be drawn first.
    Canvas minus(48, 16);
    minus.Box(Hex(0x2a1a0a), 24, 8, 22, 6, 5);
    minus.Box(Hex(0xfff6e0), 24, 8, 19, 3.5f, 3);
    out.Png("Cards/img/minus.png", minus);
    Canvas plus(48, 48);
    plus.Line(Hex(0x2a1a0a), 24, 6, 24, 42, 6);
    plus.Line(Hex(0x2a1a0a), 6, 24, 42, 24, 6);
    plus.Line(Hex(0xfff6e0), 24, 9, 24, 39, 3.5f);
    plus.Line(Hex(0xfff6e0), 9, 24, 39, 24, 3.5f);
    out.Png("Cards/img/plus.png", plus);
}

// The backs of one age, big and small: the age's shade between the two
// base colours, ringed with its mark.
void WriteCardBacks(Writer& out, const std::string& prefix, int age, const Colour& first, const Colour& last,
                    const Colour& ink) {
    // Both sizes are 130 wide and differ in height, 192 and 149. The ring and the mark are placed
    // from half the height, so they stay centred in each.
    for (int small = 0; small < 2; ++small) {
        Canvas c(130, small ? 149 : 192);
        // Age 0 takes the first colour, age 3 the last, and ages 1 and 2 lie one and two thirds of
        // the way between.
        Colour base = Mix(first, last, float(age) / 3.0f);
        c.VerticalGradient(Shade(base, 1.2f), Shade(base, 0.8f));
        c.Ring(Colour{ink.r, ink.g, ink.b, 0.8f}, 65, float(c.Height()) / 2, 40, 5);
        DrawAgeMark(c, age, 65, float(c.Height()) / 2, 44, ink);
        c.Border(Colour{ink.r, ink.g, ink.b, 0.9f}, 4, 8);
        out.Png(prefix + kAgeNames[age] + (small ? "_small.png" : ".png"), c);
    }
}

// The limits come from the catalogue, so the house pictures written here depend on ReadCivils
// having run before.
void WriteBacksBandsAndIcons(Writer& out, const std::set<int>& limits) {
    for (int age = 0; age < 4; ++age) {
        WriteCardBacks(out, "Cards/images/age", age, Hex(0x3a2a1a), Hex(0x7a5a3a), Hex(0xe8d4a8));
        Canvas icon(64, 64);
        icon.Circle(Hex(0x2a1a0a), 32, 32, 30);
        icon.Circle(Hex(0xe8d4a8), 32, 32, 26);
        DrawAgeMark(icon, age, 32, 32, 34, Hex(0x2a1a0a));
        out.Png(std::string("Cards/img/age") + kAgeNames[age] + ".png", icon);
    }
    for (int kind = 0; kind < 8; ++kind) {
        Palette pal = KindPalette(kind);
        Canvas top(260, 82);
        top.VerticalGradient(Shade(pal.top, 1.1f), pal.top);
        // Half extents again: the accent line covers the full width from y = 75 to 81, just above
        // the lower edge of the 82 pixel band.
        top.Box(pal.accent, 130, 78, 130, 3, 0);
        out.Png(std::string("Cards/img/") + kKindNames[kind] + "_top.png", top);
        // Kinds 0 to 3, the technologies, also get a flat band without gradient or accent line.
        // Reordering the kinds would break this test.
        if (kind <= 3) {
            Canvas simple(260, 82);
            simple.Fill(pal.top);
            out.Png(std::string("Cards/img/") + kKindNames[kind] + "_top_simple.png", simple);
        }
        Canvas bottom(260, 52);
        bottom.VerticalGradient(pal.top, Shade(pal.top, 0.8f));
        // The accent line sits on the upper edge here, mirroring the top band, and the gradient
        // starts from the same pal.top the other one ends with.
        bottom.Box(pal.accent, 130, 2, 130, 2, 0);
        out.Png(std::string("Cards/img/") + kKindNames[kind] + "_bottom.png", bottom);
    }
    for (const TypeIcon& icon : kTypeIcons) {
        Canvas c(64, 64);
        Palette pal = KindPalette(icon.kind);
        c.Circle(pal.ink, 32, 32, 31);
        c.Circle(pal.bottom, 32, 32, 27);
        DrawEmblem(c, icon.emblem, 32, 32, 44, pal.ink, pal.accent);
        out.Png(std::string("Cards/img/") + icon.name + "_icon.png", c);
    }
    // Nothing is drawn into this canvas before it is written; the empty picture is the purpose.
    Canvas nothing(4, 4);
    out.Png("Cards/img/nothing.png", nothing);
    // Text backdrop, stretched as a nine-patch: opaque in the middle, soft at the edges.
    Canvas blur(64, 64);
    // Paint fills where the function is negative. SdBox alone would put the edge at x = 2; adding
    // 12 moves it inward to x = 14, and dividing by 8 makes the value change eight times more
    // slowly, which spreads the edge into a soft one.
    blur.Paint(Hex(0xf8f0dc, 0.85f), 0, 0, 64, 64, [](float x, float y) {
        return (SdBox(x, y, 32, 32, 30, 30, 12) + 12.0f) / 8.0f;
    });
    out.Png("Cards/img/blur.png", blur);
    for (int limit : limits) {
        Canvas c(80, 66);
        // At most six houses are drawn, while the file name below keeps the real limit, so each
        // limit still finds its own picture.
        for (int i = 0; i < limit && i < 6; ++i) {
            // Spreads the houses from x = 14 to 66: limit 2 gives 14 and 66, limit 3 gives 14, 40
            // and 66. The max keeps a limit of 1 from dividing by zero and leaves its single house
            // at 14.
            float x = 14 + float(i) * (52.0f / float(std::max(1, limit - 1)));
            c.Box(Hex(0x5a3a1a), x, 44, 9, 12, 1);
            c.Triangle(Hex(0xa02a1a), x - 12, 34, x, 20, x + 12, 34);
        }
        out.Png("Cards/img/house" + std::to_string(limit) + ".png", c);
    }
}

void WriteValuePictures(Writer& out) {
    // One colour per value, used by its badges and its cost plaque alike, so a change here carries
    // through the whole set.
    const Colour science = Hex(0x3a8ad0), culture = Hex(0xb050c0), resource = Hex(0x8a8a8a);
    const Colour strength = Hex(0xc03a2a), food = Hex(0xd0a030), ink = Hex(0x1a1008);
    struct Badge {
        const char* path;
        int w, h;
        Emblem emblem;
        Colour body;
    };
    // The pictures under GameScene use the value's colour at 1.2 shade, those under Cards the
    // plain colour. The emblem stays the same for one value, apart from unit strength, which shows
    // infantry.
    const Badge badges[] = {
        {"Cards/img/science.png", 101, 119, Emblem::Lab, science},
        {"GameScene/science.png", 101, 119, Emblem::Lab, Shade(science, 1.2f)},
        {"Cards/img/science_small.png", 86, 126, Emblem::Lab, science},
        {"Cards/img/culture.png", 95, 110, Emblem::Theater, culture},
        {"GameScene/culture.png", 110, 110, Emblem::Theater, Shade(culture, 1.2f)},
        {"Cards/img/resource_small.png", 140, 110, Emblem::Mine, resource},
        {"Cards/img/resource.png", 116, 116, Emblem::Mine, resource},
        {"Cards/img/strength_small.png", 137, 144, Emblem::MilitaryTech, strength},
        {"GameScene/strength.png", 137, 144, Emblem::MilitaryTech, Shade(strength, 1.2f)},
        {"Cards/img/strength.png", 103, 103, Emblem::MilitaryTech, strength},
        {"Cards/img/unit_strength_small.png", 103, 103, Emblem::Infantry, strength},
        {"Cards/img/Food_icon.png", 118, 118, Emblem::Farm, food},
        {"Cards/img/food.png", 83, 90, Emblem::Farm, food},
        {"Cards/img/colonization_bonus.png", 130, 121, Emblem::Colonization, Hex(0x2a8a8a)},
    };
    for (const Badge& b : badges) {
        Canvas c(b.w, b.h);
        DrawBadge(c, b.emblem, b.body, ink);
        out.Png(b.path, c);
    }
    struct Plaque {
        const char* name;
        int w, h;
        Colour body;
    };
    const Plaque plaques[] = {
        {"science_cost.png", 126, 126, science},          {"science_cost_rev.png", 125, 125, Hex(0x3a5ab0)},
        {"resource_cost.png", 130, 130, Hex(0xd8c8a0)},   {"resource_cost_military.png", 130, 130, Hex(0xe0a090)},
    };
    for (const Plaque& p : plaques) {
        // The plain and the bonus plaque share a file name and are told apart by the folder. The
        // bonus one carries the green ring.
        for (int bonus = 0; bonus < 2; ++bonus) {
            Canvas c(p.w, p.h);
            DrawCostPlaque(c, p.body, bonus != 0);
            out.Png(std::string(bonus ? "Cards/img/cards_cost_bonus/" : "Cards/img/") + p.name, c);
        }
    }
}

void WriteTokensAndMarks(Writer& out) {
    struct Token {
        const char* path;
        uint32_t colour;
        bool hollow;
    };
    // Several paths hold nearly the same token because each is looked up by its own name. The
    // hollow entry marks an empty place of the blue token.
    const Token tokens[] = {
        {"GameScene/action_ball_military.png", 0xc83a2a, false}, {"Cards/img/token_red.png", 0xd84a3a, false},
        {"GameScene/action_ball_civil.png", 0xf4f0e4, false},    {"Cards/img/token_white.png", 0xffffff, false},
        {"GameScene/TokenBlue.png", 0x2a6ad8, false},            {"GameScene/TokenBlue_empty.png", 0x2a6ad8, true},
        {"GameScene/token_yellow_detail.png", 0xf0c020, false},  {"Cards/img/token_yellow.png", 0xf8d040, false},
        {"GameScene/TokenYellow.png", 0xf0c020, false},
    };
    for (const Token& t : tokens) {
        Canvas c(64, 64);
        DrawToken(c, Hex(t.colour), t.hollow);
        out.Png(t.path, c);
    }
    struct Face {
        const char* path;
        int mood;
    };
    const Face faces[] = {{"GameScene/smile.png", 1},
                          {"GameScene/smile_very_happy.png", 2},
                          {"GameScene/smile_discontent.png", -1},
                          {"GameScene/smile_bad.png", -2}};
    for (const Face& f : faces) {
        Canvas c(64, 64);
        // The happy moods get a yellow skin and the others a dull tan, so the mood can be read
        // from the colour as well.
        DrawFace(c, 32, 32, 30, f.mood, f.mood > 0 ? Hex(0xf8d040) : Hex(0xd0a878));
        out.Png(f.path, c);
    }
    Canvas painting(38, 45);
    painting.Box(Hex(0x8a6a2a), 19, 22.5f, 18, 21.5f, 2);
    painting.Box(Hex(0x2a6ad8), 19, 22.5f, 13, 16.5f, 1);
    painting.Circle(Hex(0xf0d070), 19, 20, 6);
    out.Png("GameScene/blue_token_louvre_painting.png", painting);

    Canvas cross(25, 27);
    // The wide dark strokes go under the narrow red ones and stay visible as an outline. Drawing
    // them in the other order would hide the red.
    cross.Line(Hex(0x600a0a), 4, 4, 21, 23, 3.5f);
    cross.Line(Hex(0x600a0a), 21, 4, 4, 23, 3.5f);
    cross.Line(Hex(0xe02020), 5, 5, 20, 22, 2.2f);
    cross.Line(Hex(0xe02020), 20, 5, 5, 22, 2.2f);
    out.Png("GameScene/card_row_cross.png", cross);

    Canvas frame(64, 64);
    frame.Fill(Hex(0xe8dcc0));
    frame.Border(Hex(0xb8a07a), 3, 0);
    out.Png("common/frames/beige_middle.png", frame);

    // Where a card lies, for the card browser: a hand, a tableau (ravaged:
    // crossed out), the discard pile, the card row's three cost groups.
    const char* const colourNames[4] = {"red", "blue", "green", "yellow"};
    // Index i pairs these with the names above. The same names and colours stand again in
    // kPlayerColours further down, so both places must change together if hand, board and pact
    // icons are to match.
    const uint32_t colours[4] = {0xd83a2a, 0x2a6ad8, 0x3aa83a, 0xe8c020};
    for (int i = 0; i < 4; ++i) {
        Canvas hand(70, 70);
        hand.Circle(Hex(colours[i]), 35, 35, 33);
        // Three cards fanned to the right and upward, at (24, 36), (35, 33) and (46, 30), each
        // overlapping the one before.
        for (int k = 0; k < 3; ++k)
            hand.Box(Hex(0xfff8e8), 24 + float(k) * 11, 36 - float(k) * 3, 10, 15, 2);
        out.Png(std::string("Cards/icons/hand_") + colourNames[i] + ".png", hand);
        // Each colour gets two board icons. The crossed one is the same house with two dark
        // strokes laid over it last.
        for (int ravaged = 0; ravaged < 2; ++ravaged) {
            Canvas board(70, 70);
            board.Box(Hex(colours[i]), 35, 35, 32, 32, 8);
            board.Box(Hex(0xfff8e8), 35, 40, 20, 16, 2);
            board.Triangle(Hex(0xfff8e8), 12, 26, 35, 10, 58, 26);
            if (ravaged) {
                board.Line(Hex(0x200000), 10, 10, 60, 60, 4);
                board.Line(Hex(0x200000), 60, 10, 10, 60, 4);
            }
            out.Png(std::string("Cards/icons/board_") + colourNames[i] + (ravaged ? "_ravaged.png" : ".png"), board);
        }
    }
    Canvas discard(70, 70);
    discard.Box(Hex(0x6a5a4a), 35, 38, 22, 26, 3);
    discard.Box(Hex(0x6a5a4a), 35, 10, 26, 4, 2);
    out.Png("Cards/icons/discard.png", discard);
    // The group number is also the number of dots. They are centred on x = 35 with 18 pixels
    // between them: group 2 gives 26 and 44, group 3 gives 17, 35 and 53.
    for (int group = 1; group <= 3; ++group) {
        Canvas row(70, 70);
        row.Box(Hex(0x4a3a2a), 35, 35, 33, 20, 4);
        for (int k = 0; k < group; ++k)
            row.Circle(Hex(0xf4f0e4), 35 + (float(k) - float(group - 1) * 0.5f) * 18, 35, 7);
        out.Png("Cards/icons/row" + std::to_string(group) + ".png", row);
    }
    Canvas medal(70, 70);
    // The ribbon goes first so that the disc covers its lower tip, which reaches y = 30 while the
    // disc begins at y = 20.
    medal.Triangle(Hex(0x2a6ad8), 20, 0, 35, 30, 50, 0);
    medal.Circle(Hex(0x8a6a10), 35, 44, 24);
    medal.Circle(Hex(0xf0c840), 35, 44, 20);
    DrawEmblem(medal, Emblem::Lab, 35, 44, 26, Hex(0x6a4a08), Hex(0xffffff));
    out.Png("GameScene/vornesk-medal.png", medal);
}

// ---- card pictures --------------------------------------------------------

void WriteCivilPictures(Writer& out, const std::vector<CivilEntry>& civils) {
    // Matched against original, not id, so a rebalanced version follows its base card. These five
    // keep a full-size PNG where other cards get a JPEG.
    static const char* const kKeepPng[] = {"AGRICULTURE", "BRONZE", "PHILOSOPHY", "RELIGION", "WARRIORS"};
    // Versions of a card that share an original share their pictures. The first one in the
    // catalogue decides the kind, emblem and age that are drawn.
    std::set<std::string> done;
    // The big leader card lays the leader's portrait over its top right
    // corner: the landscape behind carries neither the figure nor an age
    // mark of its own, so the leader is drawn once.
    Canvas background(325, 400);
    // With parts at 0 the landscape and the border remain. The seed is a fixed text, so the
    // background does not depend on the catalogue.
    DrawScene(background, KindPalette(5), Emblem::Leader, 0, "Leaders_bg", 0);
    out.Png("Cards/img/leaders/Leaders_bg.png", background);
    for (const CivilEntry& card : civils) {
        // Stands before the duplicate check on purpose: every leader identifier needs its
        // reminder, also when its portrait has been drawn already. The seed is still original, so
        // the versions look related.
        if (card.kind == 5) {
            // The avatar's reminder of a leader whose ability was used, by
            // the card's own identifier.
            Canvas reminder(96, 96);
            DrawScene(reminder, KindPalette(5), Emblem::Leader, card.age, card.original);
            out.Png("GameScene/reminder" + card.id + ".png", reminder);
        }
        // insert reports false for a name already present, and the shared pictures are then left
        // as first drawn.
        if (!done.insert(card.original).second)
            continue;
        Palette pal = KindPalette(card.kind);
        if (card.kind == 5) {
            // The portrait sits beside the card's own age icon: it carries no age mark.
            Canvas portrait(134, 190), avatar(128, 128);
            // Portrait and avatar use the same seed but differ in shape, so the landscape is the
            // same in proportion and not in pixels.
            DrawScene(portrait, pal, Emblem::Leader, card.age, card.original, kFigure);
            DrawScene(avatar, pal, Emblem::Leader, card.age, card.original);
            out.Png("Cards/img/leaders/" + card.original + ".png", portrait);
            out.Png("avatars/common/" + card.original + ".png", avatar);
            // Leaders have no picture in the civil folders, so the rest of the loop is skipped for
            // them.
            continue;
        }
        // 325 x 400 is exactly 2.5 times 130 x 160. With the same seed the two scenes are one
        // picture at two scales; another ratio would make them drift apart.
        Canvas small(130, 160), full(325, 400);
        DrawScene(small, pal, card.emblem, card.age, card.original);
        DrawScene(full, pal, card.emblem, card.age, card.original);
        out.Png("Cards/img/civil/small/" + card.original + ".png", small);
        bool keepPng = std::find(std::begin(kKeepPng), std::end(kKeepPng), card.original) != std::end(kKeepPng);
        if (keepPng)
            out.Png("Cards/img/civil/" + card.original + ".png", full);
        else
            out.Jpeg("Cards/img/civil/" + card.original + ".jpg", full);
    }
}

// Pictures are named and seeded by the full identifier, with no suffix removed and no duplicate
// check, so a repeated id overwrites the earlier picture.
void WriteMilitaryPictures(Writer& out, const Brask::Config& cards) {
    for (const Brask::Ptr<Brask::Config>& node : cards.AsSeq()) {
        // An entry without an identifier cannot be named, so it is passed over without a message
        // and does not affect the exit status.
        if (!node || !node->IsMap() || !node->HasScalar("id"))
            continue;
        // The text is copied into a std::string within this statement, so nothing later points
        // into the value AsString returned.
        std::string id = (*node)["id"].AsString().c_str();
        std::string code = node->HasScalar("type") ? (*node)["type"].AsString().c_str() : "";
        // Starts at the last row of the table. A missing or unknown type keeps it and is drawn
        // with the plain emblem.
        const MilitaryKind* kind = &kMilitaryKinds[7];
        for (const MilitaryKind& k : kMilitaryKinds) {
            if (code == k.code)
                kind = &k;
        }
        // The clamp bounds the number of bars in the age mark: a 7 in the catalogue is drawn as 3,
        // and a missing age as the letter A.
        int age = node->HasScalar("age") ? std::clamp((*node)["age"].AsInt(), 0, 3) : 0;
        Colour body = Hex(kind->colour);
        // The whole palette is made from the type's one colour: darker above, lighter below, and a
        // much darker shade as ink. Only the accent is fixed.
        Palette pal{Shade(body, 0.7f), Shade(body, 1.4f), Shade(body, 0.3f), Hex(0xfff0d0)};
        Canvas c(260, 164);
        DrawScene(c, pal, kind->emblem, age, id);
        out.Png("Cards/img/military/" + id + ".png", c);
    }
}

// ---- the military face kit ------------------------------------------------

const char* const kPlayerColourNames[4] = {"red", "blue", "green", "yellow"};
// Parallel to the names above: WriteMilitaryFaceKit reads both with the same index.
const uint32_t kPlayerColours[4] = {0xd83a2a, 0x2a6ad8, 0x3aa83a, 0xe8c020};

// The letter A or B in strokes, `size` pixels high, centred on (cx, cy).
void DrawSideLetter(Canvas& c, bool b, float cx, float cy, float size, const Colour& ink) {
    const float r = size * 0.08f, t = cy - size * 0.4f, u = cy + size * 0.4f;
    if (!b) {
        DrawAgeMark(c, 0, cx, cy, size, ink);
        return;
    }
    const float x = cx - size * 0.22f;
    c.Line(ink, x, t, x, u, r);
    // The first pass draws the upper bowl from t to cy, the second the lower one from cy to u. For
    // size 40 the bars reach 8 and 10.4 pixels, so the lower bowl stands out further, and both
    // rings have a radius of 8.
    for (int half = 0; half < 2; ++half) {
        const float y0 = half ? cy : t, y1 = half ? u : cy, ym = (y0 + y1) / 2, reach = size * (half ? 0.26f : 0.2f);
        c.Line(ink, x, y0, x + reach, y0, r);
        c.Line(ink, x, y1, x + reach, y1, r);
        c.Ring(ink, x + reach, ym, (y1 - y0) / 2, r * 2);
    }
}

// A parchment panel with a frame in the kind's colour, below `clear` of
// its height left transparent (where it lies over the card's picture),
// optionally with a band along its top edge.
void DrawPanel(Canvas& c, const Colour& kind, bool band, float clear) {
    // clear is a fraction of the height, cut to whole pixels: 268 x 0.19 gives 50 clear rows, 148
    // x 0.1 gives 14.
    const float w = float(c.Width()), h = float(c.Height()), top = std::floor(h * clear);
    // Painted on a canvas of its own, so that the gradient and the border span just the visible
    // part and not the cleared strip.
    Canvas panel(c.Width(), c.Height() - int(top));
    panel.VerticalGradient(Hex(0xf2e6c8), Hex(0xe2d0a8));
    panel.Border(Shade(kind, 0.8f), 5, 0);
    const std::vector<uint8_t> bytes = panel.Bytes();
    for (int y = 0; y < panel.Height(); ++y) {
        for (int x = 0; x < panel.Width(); ++x) {
            // Bytes holds four bytes per pixel, row after row, in the order red, green, blue,
            // alpha.
            const uint8_t* p = &bytes[(size_t(y) * size_t(panel.Width()) + size_t(x)) * 4];
            // The colour is passed fully opaque and the panel's alpha goes in as the amount, so
            // transparency is applied once and not twice.
            c.Blend(x, y + int(top), Colour{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, p[3] / 255.0f);
        }
    }
    // Comes after the panel has been copied, so the band covers the frame's upper edge, from top
    // to 8 pixels below it.
    if (band)
        c.Box(kind, w / 2, top + 4, w / 2, 4, 0);
}

// A banner hanging from the top edge in a player's colour.
void DrawBanner(Canvas& c, const Colour& colour) {
    const float w = float(c.Width()), h = float(c.Height());
    // The dark cloth ends at 84% of the height, exactly where the triangle for the tail begins, so
    // the two join without a gap. The lighter box inside leaves a dark rim.
    c.Box(Shade(colour, 0.6f), w / 2, h * 0.42f, w * 0.48f, h * 0.42f, 2);
    c.Box(colour, w / 2, h * 0.42f, w * 0.4f, h * 0.38f, 2);
    c.Triangle(Shade(colour, 0.6f), w * 0.02f, h * 0.84f, w * 0.98f, h * 0.84f, w / 2, h);
}

void WriteMilitaryFaceKit(Writer& out) {
    struct Frame {
        const char* name;
        const char* code;
    };
    // The code looks up the colour in kMilitaryKinds and the name starts the file name. Bonus
    // cards are missing here because they have no frame and are drawn separately below.
    const Frame frames[] = {{"Event", "E"}, {"Tactics", "T"}, {"Aggression", "A"}, {"War", "W"}, {"Pact", "P"}};
    const std::string dir = "Cards/img/military/";
    for (const Frame& f : frames) {
        // Grey is kept only if a code has no row in the table; all five codes listed above have
        // one.
        Colour kind = Hex(0x888888);
        for (const MilitaryKind& k : kMilitaryKinds) {
            // Wrapping one side in std::string compares the characters. Comparing the two const
            // char pointers would test addresses.
            if (std::string(k.code) == f.code)
                kind = Hex(k.colour);
        }
        // Events get a second, darker top with "_I_II" in its name; the other frames run through
        // the loop once.
        for (int later = 0; later < (std::string(f.name) == "Event" ? 2 : 1); ++later) {
            Canvas top(260, 43);
            top.VerticalGradient(Shade(kind, later ? 0.8f : 1.15f), Shade(kind, later ? 0.6f : 0.85f));
            top.Box(Hex(0xf2e6c8), 130, 40, 130, 2, 0);
            out.Png(dir + f.name + (later ? "_I_II_top.png" : "_top.png"), top);
        }
        Canvas bottom(260, 268), small(260, 148);
        // The frames reach up over the picture's lower edge.
        DrawPanel(bottom, kind, true, 0.19f);
        DrawPanel(small, kind, true, 0.1f);
        out.Png(dir + f.name + "_bottom.png", bottom);
        out.Png(dir + f.name + "_bottom_small.png", small);
    }
    // Bonus cards are one picture from edge to edge.
    const Colour bonus = Hex(0x009999);
    Canvas bonusBig(260, 383), bonusSmall(260, 298);
    // Goes over pointers, so the two canvases themselves are drawn on and not copies of them.
    for (Canvas* c : {&bonusBig, &bonusSmall}) {
        DrawPanel(*c, bonus, false, 0);
        DrawEmblem(*c, Emblem::Bonus, 130, float(c->Height()) / 2, 90, Hex(0xd8c8a0), Hex(0xf2e6c8));
    }
    out.Png(dir + "Defence_back.png", bonusBig);
    out.Png(dir + "Defence_bottom_small.png", bonusSmall);
    // The same card backs as for civil cards in a red range. The prefix "ageMil" keeps them apart
    // in the shared folder.
    for (int age = 0; age < 4; ++age)
        WriteCardBacks(out, "Cards/images/ageMil", age, Hex(0x5a1a12), Hex(0x9a3a22), Hex(0xf0d8b0));
    Canvas second(56, 58);
    DrawBadge(second, Emblem::Infantry, Hex(0xb84a3a), Hex(0x2a0a06));
    out.Png(dir + "strength_small.png", second);
    Canvas hussars(58, 82);
    hussars.Box(Hex(0x6a2a1a), 29, 41, 27, 39, 8);
    hussars.Box(Hex(0xd8a860), 29, 41, 23, 35, 6);
    hussars.Line(Hex(0x6a2a1a), 29, 22, 29, 60, 4);
    hussars.Line(Hex(0x6a2a1a), 10, 41, 48, 41, 4);
    out.Png("Cards/img/hussars_gui_plus123.png", hussars);
    Canvas card(34, 48);
    card.Box(Hex(0x5a1a12), 17, 24, 16, 23, 3);
    card.Box(Hex(0xc05a3a), 17, 24, 12, 19, 2);
    out.Png("Cards/img/military_card.png", card);
    Canvas people(64, 64);
    people.Circle(Hex(0xf8d040), 24, 22, 10);
    people.Box(Hex(0xf8d040), 24, 46, 12, 14, 5);
    people.Line(Hex(0x2a1a0a), 48, 20, 48, 44, 4);
    people.Line(Hex(0x2a1a0a), 36, 32, 60, 32, 4);
    out.Png("Cards/img/raise_population.png", people);
    // The strip an army's unit icons stand on.
    Canvas strip(40, 120);
    strip.Box(Hex(0x8a6a10), 20, 60, 19, 59, 8);
    strip.Box(Hex(0xf0c840), 20, 60, 16, 56, 6);
    out.Png("GameScene/tactic_yellow.png", strip);

    for (int i = 0; i < 4; ++i) {
        const std::string colour = kPlayerColourNames[i];
        const Colour body = Hex(kPlayerColours[i]);
        // Both sides get the same banner under two names. The letters are separate pictures,
        // written at the end of this function.
        for (int b = 0; b < 2; ++b) {
            Canvas mark(42, 62);
            DrawBanner(mark, body);
            out.Png(dir + (b ? "pactB_" : "pactA_") + colour + ".png", mark);
        }
        // The reminder badge: outline, holder stripes, and the two sides as halves.
        Canvas stripes(180, 180), sideA(180, 180), sideB(180, 180);
        // Six see-through stripes, 28 pixels apart, each leaning 40 pixels to the left on its way
        // from y = 20 down to y = 160.
        for (int k = 0; k < 6; ++k)
            stripes.Line(Colour{body.r, body.g, body.b, 0.8f}, 20 + 28 * float(k), 20, 20 + 28 * float(k) - 40, 160, 5);
        // The rectangle passed to Paint cuts the disc at x = 90. Side A fills the left half and
        // side B the right one, so laid over each other they make a full disc without overlapping.
        sideA.Paint(body, 0, 0, 90, 180, [](float x, float y) { return SdCircle(x, y, 90, 90, 60); });
        sideB.Paint(body, 90, 0, 180, 180, [](float x, float y) { return SdCircle(x, y, 90, 90, 60); });
        DrawSideLetter(sideA, false, 62, 90, 40, Hex(0xffffff));
        DrawSideLetter(sideB, true, 116, 90, 40, Hex(0xffffff));
        out.Png("Remainders/pact/stripes_" + colour + ".png", stripes);
        out.Png("Remainders/pact/A_" + colour + ".png", sideA);
        out.Png("Remainders/pact/B_" + colour + ".png", sideB);
        // The seal among the position icons: holder ground, the sides' halves.
        Canvas ground(70, 70), sealA(70, 70), sealB(70, 70);
        ground.Circle(Shade(body, 0.5f), 35, 35, 34);
        ground.Circle(Mix(body, Hex(0xffffff), 0.4f), 35, 35, 30);
        // The same split at icon size, along x = 35. The radius of 22 leaves a ring of the 34
        // pixel ground visible around the halves.
        sealA.Paint(body, 0, 0, 35, 70, [](float x, float y) { return SdCircle(x, y, 35, 35, 22); });
        sealB.Paint(body, 35, 0, 70, 70, [](float x, float y) { return SdCircle(x, y, 35, 35, 22); });
        out.Png("Cards/icons/pact_bg_" + colour + ".png", ground);
        out.Png("Cards/icons/pactA_" + colour + ".png", sealA);
        out.Png("Cards/icons/pactB_" + colour + ".png", sealB);
        Canvas token(64, 134);
        token.Box(Shade(body, 0.55f), 32, 67, 30, 65, 14);
        token.Box(body, 32, 67, 25, 60, 11);
        DrawEmblem(token, Emblem::Tactic, 32, 67, 40, Shade(body, 0.4f), Hex(0xffffff));
        out.Png("GameScene/tactic_token_" + colour + ".png", token);
    }
    Canvas outline(180, 180);
    // Ring and disc share the centre (90, 90) with the sides' discs, whose radius of 60 stays well
    // inside, so the pieces line up when stacked.
    outline.Ring(Hex(0x2a1a0a), 90, 90, 84, 6);
    outline.Circle(Hex(0xf2e6c8, 0.9f), 90, 90, 80);
    out.Png("Remainders/pact/outline.png", outline);
    for (int b = 0; b < 2; ++b) {
        Canvas letter(40, 40);
        letter.Circle(Hex(0x2a1a0a, 0.85f), 20, 20, 19);
        DrawSideLetter(letter, b != 0, b ? 22 : 20, 20, 24, Hex(0xffffff));
        out.Png(dir + (b ? "pact_B.png" : "pact_A.png"), letter);
    }
}

// ---- building billboards --------------------------------------------------

constexpr int kBoardW = 270, kBoardH = 200;
// Used for buildings and for islands. Both layouts place four to a row and have room for two rows:
// a ninth building would start at y = 162 and, being 64 high, run past the 200 pixel board.
constexpr int kBuildingLayers = 8;

// The layer takes its size from the canvas, so a small canvas with an offset is enough for one
// building. left and top are measured from the corner of the board.
PsdPack::Layer MakeLayer(const std::string& name, int left, int top, const Canvas& c) {
    PsdPack::Layer layer;
    layer.name = name;
    layer.left = left;
    layer.top = top;
    layer.width = c.Width();
    layer.height = c.Height();
    layer.rgba = c.Bytes();
    return layer;
}

// The strip of land under a billboard, otherwise transparent. The seed shifts the wave, so boards
// of different names get different skylines.
Canvas Ground(const Palette& pal, const std::string& seed) {
    Canvas ground(kBoardW, kBoardH);
    Seeded rnd(seed);
    const float phase = rnd.Range(0, 6.28f);
    // The function turns negative below a wave around y = 124 that swings 6 pixels either way. The
    // painted area starts at y = 110, above the highest crest at 118, so no crest is cut off.
    ground.Paint(Shade(pal.bottom, 0.8f), 0, kBoardH * 0.55f, kBoardW, kBoardH, [=](float x, float y) {
        return (kBoardH * 0.62f + std::sin(x * 0.03f + phase) * 6.0f) - y;
    });
    return ground;
}

// One building per worker: layers "building_1" to "building_8" around a ground layer.
void WriteBuildingBoard(Writer& out, const std::string& name, const Palette& pal, Emblem emblem, int age) {
    std::vector<PsdPack::Layer> layers;
    // The ground goes in first, so that the buildings added after it stand in front.
    layers.push_back(MakeLayer("ground", 0, 0, Ground(pal, name)));
    for (int i = 1; i <= kBuildingLayers; ++i) {
        // Two staggered rows of four, the back row first.
        int column = (i - 1) % 4, row = (i - 1) / 4;
        Canvas house(60, 64);
        // Seeding with the number as well gives each of the eight buildings its own shade of wall.
        Seeded rnd(name + std::to_string(i));
        house.Box(Shade(pal.top, rnd.Range(0.8f, 1.1f)), 30, 40, 24, 22, 4);
        DrawEmblem(house, emblem, 30, 38, 40, pal.ink, pal.accent);
        DrawAgeMark(house, age, 30, 8, 12, pal.ink);
        // The second row is moved 28 pixels right and 52 down, so it stands between the houses
        // behind it. Building 6 has column 1 and row 1 and lands at left 102, top 110.
        int left = 12 + column * 62 + row * 28, top = 58 + row * 52;
        layers.push_back(MakeLayer("building_" + std::to_string(i), left, top, house));
    }
    out.Psd("buildings/billboard_" + name + ".psd", kBoardW, kBoardH, layers);
}

// The wonder in each stage of construction: "img" always shown, "stageN" for N stages built.
void WriteWonderBoard(Writer& out, const CivilEntry& card) {
    Palette pal = KindPalette(4);
    std::vector<PsdPack::Layer> layers;
    layers.push_back(MakeLayer("img", 0, 0, Ground(pal, card.original)));
    Seeded rnd(card.original);
    // One brightness factor, drawn before the loop, so a level keeps its colour from one stage
    // layer to the next.
    float hue = rnd.Range(0.85f, 1.15f);
    // At least one stage, since the sizes below divide by this number, and at most nine, which
    // keeps the stage names to a single digit.
    int stages = std::clamp(card.phases, 1, 9);
    // Runs from 0 to stages inclusive, so a wonder of 4 stages has 5 stage layers. Each shows the
    // complete outline, with the levels not yet built in a pale, see-through tone.
    for (int built = 0; built <= stages; ++built) {
        Canvas stage(kBoardW, kBoardH);
        for (int level = 0; level < stages; ++level) {
            // The levels narrow towards the top. With 4 stages the half widths are 110, 92.5, 75
            // and 57.5, and the centres lie at y = 150, 125, 100 and 75. A half height of 50 / 4 =
            // 12.5 makes each level exactly touch the next.
            float width = 110.0f - 70.0f * float(level) / float(stages);
            float y = 150.0f - float(level) * (100.0f / float(stages));
            Colour colour = level < built ? Shade(pal.top, hue * (1.0f + 0.1f * float(level))) : Hex(0xc8b89a, 0.45f);
            stage.Box(colour, kBoardW / 2.0f, y, width, 50.0f / float(stages), 2);
        }
        // The emblem crowns the finished wonder alone, which sets the last layer apart from the
        // one before.
        if (built == stages)
            DrawEmblem(stage, Emblem::Wonder, kBoardW / 2.0f, 28, 36, pal.ink, pal.accent);
        layers.push_back(MakeLayer("stage" + std::to_string(built), 0, 0, stage));
    }
    out.Psd("buildings/billboard_wonder_" + Lower(card.original) + ".psd", kBoardW, kBoardH, layers);
}

void WriteBillboards(Writer& out, const std::vector<CivilEntry>& civils) {
    // One set serves all kinds of billboard, as the names start differently by kind. Cards that
    // come to the same name are drawn once, with the emblem of the first.
    std::set<std::string> done;
    for (const CivilEntry& card : civils) {
        Palette pal = KindPalette(card.kind);
        std::string age = std::to_string(card.age);
        // These boards depend on type and age, not on the single card: every age 2 farm shares
        // "farm_2".
        if (card.kind <= 2 || card.kind == 7) {
            // Buildings and units; action cards have no picture of their own ("void").
            std::string name = (card.kind == 7 ? std::string("void") : card.buildingName) + "_" + age;
            if (done.insert(name).second)
                WriteBuildingBoard(out, name, pal, card.kind == 7 ? Emblem::Plain : card.emblem, card.age);
        } else if (card.kind == 3 || card.kind == 6 || (card.kind == 4 && card.ravaged)) {
            // Extra technologies are shared by type and age as above, while governments and
            // ravaged wonders are named after the card itself.
            std::string name = card.kind == 3   ? card.buildingName + "_" + age
                               : card.kind == 6 ? "government_" + Lower(card.original)
                                                : "wonder_" + Lower(card.original);
            if (!done.insert(name).second)
                continue;
            Canvas c(kBoardW, kBoardH);
            c.Paint(Colour{1, 1, 1, 1}, 0, 0, kBoardW, kBoardH, [](float, float) { return 1.0f; });
            Canvas ground = Ground(pal, name);
            // The emblem is drawn straight onto the ground, since these billboards are a single
            // picture without layers. A ravaged wonder gets grey in place of the accent, then the
            // two strokes.
            DrawEmblem(ground, card.ravaged ? Emblem::Wonder : card.emblem, kBoardW / 2.0f, 90, 110, pal.ink,
                       card.ravaged ? Hex(0x6a6a6a) : pal.accent);
            if (card.ravaged) {
                ground.Line(Hex(0x301000, 0.8f), 90, 40, 180, 150, 5);
                ground.Line(Hex(0x301000, 0.8f), 180, 40, 90, 150, 5);
            }
            out.Png("buildings/billboard_" + name + ".png", ground);
        } else if (card.kind == 4 && done.insert("wonder_" + card.original).second) {
            // Reached by intact wonders; a ravaged one has been taken by the branch above.
            WriteWonderBoard(out, card);
        }
    }
    // Colonies: one island per colony the player holds.
    Palette sea{Hex(0x2a6a9a), Hex(0x6ab0d8), Hex(0x1a3a2a), Hex(0xe8d8a0)};
    std::vector<PsdPack::Layer> layers;
    Canvas water(kBoardW, kBoardH);
    // A level waterline at y = 110, painted below it as in Ground but without the wave.
    water.Paint(Shade(sea.bottom, 0.9f), 0, kBoardH * 0.5f, kBoardW, kBoardH,
                [](float, float y) { return kBoardH * 0.55f - y; });
    layers.push_back(MakeLayer("sea", 0, 0, water));
    for (int i = 1; i <= kBuildingLayers; ++i) {
        Canvas island(60, 50);
        island.Circle(sea.accent, 30, 40, 24);
        DrawEmblem(island, Emblem::Colony, 30, 22, 34, sea.ink, Hex(0xd83a2a));
        int column = (i - 1) % 4, row = (i - 1) / 4;
        // The same staggered layout as the buildings with its own offsets: island 6 lands at left
        // 100, top 140.
        layers.push_back(MakeLayer("island_" + std::to_string(i), 10 + column * 62 + row * 28, 90 + row * 50, island));
    }
    out.Psd("buildings/billboard_colonies.psd", kBoardW, kBoardH, layers);

    Canvas sack(40, 30), stone(40, 30);
    sack.Box(Hex(0x6a4a1a), 20, 17, 17, 12, 9);
    sack.Box(Hex(0xd8b060), 20, 17, 14, 9, 7);
    sack.Line(Hex(0x6a4a1a), 16, 5, 24, 5, 3);
    stone.Box(Hex(0x3a3a3a), 20, 16, 18, 13, 6);
    stone.Box(Hex(0x9a9a98), 20, 15, 15, 10, 5);
    out.Png("buildings/sack.png", sack);
    out.Png("buildings/stone.png", stone);
    Canvas tent(150, 150);
    // Three triangles from the outside in: dark outline, cloth, and the entrance. Each covers part
    // of the one before, so the order matters.
    tent.Triangle(Hex(0x6a3a1a), 10, 130, 75, 20, 140, 130);
    tent.Triangle(Hex(0xd8b880), 22, 124, 75, 34, 128, 124);
    tent.Triangle(Hex(0x4a2a10), 60, 124, 75, 90, 90, 124);
    out.Png("buildings/billboard_tactic_tent.png", tent);
}

// ---- reading the catalogue ------------------------------------------------

Brask::Ptr<Brask::Config> ReadCatalogue(const std::string& path) {
    std::string text;
    // Both failures print their own message and return null, so the caller has nothing to add and
    // just stops.
    if (!ToolFiles::ReadFile(path, text)) {
        std::fprintf(stderr, "cardart: cannot read %s\n", path.c_str());
        return nullptr;
    }
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(text.data(), int(text.size()));
    // The top level has to be a list, because both readers go through AsSeq without checking
    // again.
    if (!tree || !tree->IsSeq()) {
        std::fprintf(stderr, "cardart: %s is not a list of cards\n", path.c_str());
        return nullptr;
    }
    return tree;
}

// Returns the cards in catalogue order, which decides whose version of a shared picture is drawn.
// The build limits found on the way are added to limits.
std::vector<CivilEntry> ReadCivils(const Brask::Config& cards, std::set<int>& limits) {
    std::vector<CivilEntry> out;
    for (const Brask::Ptr<Brask::Config>& node : cards.AsSeq()) {
        if (!node || !node->IsMap() || !node->HasScalar("id"))
            continue;
        CivilEntry card;
        card.id = (*node)["id"].AsString().c_str();
        std::string set = node->HasScalar("set") ? (*node)["set"].AsString().c_str() : "";
        // Cards of set "R1" lose the last two characters of their id, so "ABCXY" becomes "ABC" and
        // shares the pictures of that card. Cards of other sets keep the id whole.
        card.original = set == "R1" && card.id.size() >= 2 ? card.id.substr(0, card.id.size() - 2) : card.id;
        std::string code = node->HasScalar("type") ? (*node)["type"].AsString().c_str() : "";
        // With no matching code the defaults stay: kind 7, the plain emblem and no building name.
        // The card is then drawn as an action card.
        for (const KindCode& kind : kCivilKinds) {
            if (code == kind.code) {
                card.kind = kind.kind;
                card.emblem = kind.emblem;
                card.buildingName = kind.building;
            }
        }
        // Keeps billboard names within "_0" to "_3" and the age mark within three bars, whatever
        // number the catalogue holds.
        card.age = node->HasScalar("age") ? std::clamp((*node)["age"].AsInt(), 0, 3) : 0;
        // Only the length of the list counts here, one entry per stage; the costs themselves are
        // not read.
        card.phases = node->HasSeq("wonder_cost") ? int((*node)["wonder_cost"].AsSeq().size()) : 0;
        card.limit = node->HasScalar("build_limit") ? (*node)["build_limit"].AsInt() : 0;
        // Needs card.kind, so it has to come after the lookup of the type code. The same text in
        // the id of another kind has no effect.
        card.ravaged = card.kind == 4 && card.id.find("_RAVAGED") != std::string::npos;
        // Limits from 1 to 99 get a house picture. The set keeps one of each, however many cards
        // share it.
        if (card.limit > 0 && card.limit < 100)
            limits.insert(card.limit);
        out.push_back(card);
    }
    return out;
}

} // namespace

// Reads everything first and draws afterwards, so a wrong argument count or an unreadable
// catalogue ends the program before any picture is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cardart CARDS_DIR ROM_DIR\n");
        return 1;
    }
    std::string cardsDir = argv[1];
    // Both catalogues are read before either is checked, so one run reports the problems of both
    // files.
    Brask::Ptr<Brask::Config> civilTree = ReadCatalogue(cardsDir + "/CivilCards.yaml");
    Brask::Ptr<Brask::Config> militaryTree = ReadCatalogue(cardsDir + "/MilitaryCards.yaml");
    if (!civilTree || !militaryTree)
        return 1;
    std::set<int> limits;
    // Has to run before WriteBacksBandsAndIcons, which would draw no houses from an empty set of
    // limits.
    std::vector<CivilEntry> civils = ReadCivils(*civilTree, limits);

    Writer out(argv[2]);
    WriteDigits(out);
    WriteBacksBandsAndIcons(out, limits);
    WriteValuePictures(out);
    WriteTokensAndMarks(out);
    WriteCivilPictures(out, civils);
    WriteMilitaryPictures(out, *militaryTree);
    WriteMilitaryFaceKit(out);
    WriteBillboards(out, civils);
    // A failed write does not stop the functions above; the remaining pictures are still attempted
    // and the failure shows in the exit status here.
    if (!out.ok)
        return 1;
    std::printf("cardart: %d pictures\n", out.count);
    return 0;
}
