/*
 * Builds small groups of pictures as Area children (numbers, rows of tokens, stage tokens) and
 * finds the newest event log in a folder. MakeActionsArea takes its pictures from a table by token
 * kind, lays the tokens out from left to right and passes the count to SetNumber, which can also
 * draw on a target given from outside. The Make methods return a new area, and placing it is left
 * to the caller. Both log lookups share one folder scan and differ in whether two autosave names
 * are passed over. No state is kept between calls.
 */
#include "VURNAreaDecorator.h"

#include "BraskUtils.h"
#include "s3eFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace VURN {

namespace {

constexpr const char* kBigDigits = "Cards/img/big_";
constexpr const char* kCostDigits = "Cards/img/cost_";
constexpr float kAreaDecoratorTokenSize = 105.0f;

// `digits` is a prefix for SetNumber, which also derives the digit height from it, so a new prefix
// here needs a look at GetHeightByFileType.
struct TokenKind {
    const char* detailPicture;
    const char* plainPicture;
    const char* digits;
    float numberScale;
    float stepFactor; // 0: the caller's
};

// By token kind, 0 to 11.
const TokenKind kTokenKinds[] = {
    {"GameScene/action_ball_military.png", "Cards/img/token_red.png", "Cards/img/red_", 1.09f, 0},
    {"GameScene/action_ball_civil.png", "Cards/img/token_white.png", kBigDigits, 0.8f, 0},
    {"GameScene/TokenBlue.png", "GameScene/TokenBlue.png", kBigDigits, 0.8f, 0},
    {"GameScene/token_yellow_detail.png", "Cards/img/token_yellow.png", kBigDigits, 0.8f, 0},
    {"GameScene/smile.png", "GameScene/smile.png", kBigDigits, 0.8f, 0.48f},
    {"GameScene/smile.png", "GameScene/smile.png", kBigDigits, 0.8f, 0},
    {"GameScene/smile_very_happy.png", "GameScene/smile_very_happy.png", kBigDigits, 0.8f, 0},
    {"GameScene/smile_discontent.png", "GameScene/smile_discontent.png", kBigDigits, 0.8f, 0},
    {"GameScene/smile_bad.png", "GameScene/smile_bad.png", kBigDigits, 0.8f, 0},
    {"GameScene/TokenYellow.png", "GameScene/TokenYellow.png", kBigDigits, 0.8f, 0.8f},
    {"GameScene/TokenYellow.png", "GameScene/TokenYellow.png", kBigDigits, 0.8f, 0.8f},
    {"GameScene/token_yellow_detail.png", "Cards/img/token_yellow.png", kBigDigits, 0.8f, 0},
};

Brask::Ptr<QOR::Area> Picture(const char* path) { return Brask::Ptr<QOR::Area>(new QOR::Area(path, QOR::Area::BgImage)); }

// A digit picture `height` high with its picture's proportions, pivot at its centre.
Brask::Ptr<QOR::Area> Digit(const char* prefix, int digit, const char* suffix, float height, float scale) {
    // With prefix "Cards/img/big_", digit 7 and suffix "_minus" this loads
    // "Cards/img/big_7_minus.png".
    Brask::Ptr<QOR::Area> area = Picture(Brask::String::Format("%s%d%s.png", prefix, digit, suffix).c_str());
    area->SetSize(height * area->GetImageRatio(), height);
    area->SetPivot(0.5f, 0.5f);
    // The scale is set apart from the size, which is why SetNumber multiplies the widths it reads
    // by `scale` itself.
    area->SetScaleXY(scale, scale);
    return area;
}

// The divisor for the distance from the previous digit's right edge to the next digit's centre.
// For a scaled width of 60 that is 20 before a 0 and 24 before another digit.
float GapDivisor(int digit) { return digit == 0 ? 3.0f : 2.5f; }

} // namespace

float AreaDecorator::GetHeightByFileType(const char* prefix) {
    // Prefixes are compared as whole strings; null and unlisted ones get the height of the big
    // digits.
    if (!prefix)
        return 127;
    if (std::strcmp(prefix, kCostDigits) == 0)
        return 63;
    if (std::strcmp(prefix, "Cards/img/tech_cost_") == 0 || std::strcmp(prefix, "Cards/img/cards_cost_bonus/tech_cost_") == 0)
        return 59;
    if (std::strcmp(prefix, "Cards/img/red_") == 0)
        return 93;
    return 127;
}

void AreaDecorator::SetNumber(int number, QOR::Area* target, float x, float y, const char* prefix, float scale,
                              bool detail, bool plus) {
    if (!target || !prefix)
        return;
    // Read before `prefix` may change below: big digits swapped for cost digits by `detail` are
    // still drawn 127 high, not 63.
    const float h = GetHeightByFileType(prefix);
    const char* suffix = number < 0 ? "_minus" : "";
    if (detail && number >= 0 && std::strcmp(prefix, kBigDigits) == 0)
        prefix = kCostDigits;
    // Digit by digit, so every place has its picture.
    long long m = std::llabs((long long)number);
    // Most significant digit first. The magnitude is taken as a long long, so the lowest int has
    // one too.
    std::vector<int> digits;
    // The body runs before the test, so 0 still yields one digit and `first` is set after the
    // drawing loop. 305 is split as 5, 0, 3 and stored as 3, 0, 5.
    do {
        digits.insert(digits.begin(), int(m % 10));
        m /= 10;
    } while (m > 0);

    Brask::Ptr<QOR::Area> first;
    Brask::Ptr<QOR::Area> previous;
    for (int digit : digits) {
        Brask::Ptr<QOR::Area> area = Digit(prefix, digit, suffix, h, scale);
        const float w = area->GetWidth();
        if (!previous) {
            // The first digit: centred alone, else shifted left by half or one and a half digits.
            const float shift = digits.size() == 1 ? 0.0f : float(digits.size()) - 1.5f;
            // With a digit width of 60 at scale 0.5, two digits start 15 left of x and three
            // digits 45 left of it.
            area->SetPosition(x - shift * w * scale, y);
            first = area;
        } else {
            area->SetPosition(previous->GetRight() + w * scale / GapDivisor(digit), y);
        }
        target->Add(area);
        previous = area;
    }
    const float anchor = first->GetX();
    const float firstWidth = first->GetWidth();
    if (number < 0) {
        Brask::Ptr<QOR::Area> minus = Picture("Cards/img/minus.png");
        // A first digit 80 wide at scale 0.5 gets a minus 20 wide, centred 20 left of the digit's
        // centre.
        const float width = 0.5f * firstWidth * scale;
        minus->SetSize(width, width / 3.0f);
        minus->SetPivot(0.5f, 0.5f);
        minus->SetPosition(anchor - width, y);
        target->Add(minus);
    } else if (plus && number > 0) {
        Brask::Ptr<QOR::Area> sign = Picture("Cards/img/plus.png");
        // Four sevenths of the drawn digit height: a digit 127 high at scale 0.5 gets a plus of
        // about 36.
        const float side = first->GetHeight() * first->GetScaleY() * 4.0f / 7.0f;
        sign->SetSize(side, side);
        sign->SetPivot(0.5f, 0.5f);
        sign->SetPosition(anchor - side, y);
        target->Add(sign);
    }
}

Brask::Ptr<QOR::Area> AreaDecorator::MakeActionsArea(int count, TokenType kind, bool detail, bool number,
                                                    float scale, float rotation, float step) {
    const char* picture = nullptr;
    const char* digits = kBigDigits;
    float numberScale = 0.8f;
    // A kind outside the table leaves `picture` null: no token is drawn, but the area, the number
    // and the minus still are.
    if (int(kind) >= 0 && int(kind) < int(std::size(kTokenKinds))) {
        const TokenKind& row = kTokenKinds[kind];
        picture = detail ? row.detailPicture : row.plainPicture;
        digits = row.digits;
        numberScale = row.numberScale;
        // The table's factor replaces the caller's `step`, so for such kinds the argument has no
        // effect.
        if (row.stepFactor > 0)
            step = row.stepFactor;
    }
    if (kind == TT_HAPPY_FACES && count <= 0) {
        // Unhappy faces, counted without a sign.
        picture = "GameScene/smile_discontent.png";
        // A count of -3 becomes three discontent faces, and the minus below is not made. A count
        // of 0 draws no face.
        count = -count;
    }
    const float stride = kAreaDecoratorTokenSize * step;
    const int n = std::abs(count);
    Brask::Ptr<QOR::Area> area(new QOR::Area(QOR::Area::BgNone));
    // The last token needs its full width, the others one stride each: three tokens at step 0.5
    // and scale 1 take 105 + 2 * 52.5 = 210.
    area->SetSize((kAreaDecoratorTokenSize + stride * float(n - 1)) * scale, kAreaDecoratorTokenSize * scale);

    Brask::Ptr<QOR::Area> minus;
    if (count < 0) {
        minus = Picture("Cards/img/minus.png");
        const float width = 0.5f * kAreaDecoratorTokenSize * scale;
        minus->SetSize(width, width / 3.0f);
        minus->SetPivot(0.5f, 0.5f);
        // Centred on the row's left edge, so half of it stands outside the area.
        minus->SetPosition(0, area->GetHeight() / 2);
    }
    for (int i = 0; picture && i < n; ++i) {
        Brask::Ptr<QOR::Area> token = Picture(picture);
        token->SetSize(kAreaDecoratorTokenSize * scale, kAreaDecoratorTokenSize * scale);
        if (rotation != 0)
            token->SetAngle(rotation);
        if (kind == TT_YELLOW_TINTED || kind == TT_YELLOW_DETAIL_TINTED)
            token->SetColor(CIwColour(241, 115, 10, 255));
        area->Add(token, stride * float(i) * scale, 0);
    }
    // The magnitude is passed, so SetNumber adds no sign and uses the plain digits; the sign is
    // the minus made above.
    if (number)
        SetNumber(n, area.get(), -5 * scale, area->GetHeight() / 2, digits, numberScale * scale, detail, false);
    // Added last, so that it follows the tokens and the number in the child order.
    if (minus)
        area->Add(minus);
    return area;
}

Brask::Ptr<QOR::Area> AreaDecorator::MakeLouvreTokensArea(int slots, int tokens, float size) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(QOR::Area::BgNone));
    // The width depends on `slots` alone, while the loop runs to `tokens`; tokens beyond the slots
    // would land right of the area.
    area->SetSize(float(slots) * size, size);
    for (int i = 0; i < tokens; ++i) {
        Brask::Ptr<QOR::Area> token = Picture("GameScene/blue_token_louvre_painting.png");
        // The picture keeps a 38 to 45 proportion: at size 45 a token is 38 wide, centred at 22.5
        // in the first place and 67.5 in the second.
        token->SetSize(size * 38.0f / 45.0f, size);
        token->SetPivot(0.5f, 0.5f);
        area->Add(token, size * float(i) + size / 2, size / 2);
    }
    area->SetPivot(0.5f, 0.5f);
    return area;
}

Brask::Ptr<QOR::Area> AreaDecorator::MakeWonderPhasesArea(int stages, int built, float size) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(QOR::Area::BgNone));
    area->SetSize(float(stages) * size, size);
    // Counted from 1 so that `built` compares directly: 0 leaves all stages empty, and a value of
    // `stages` or more fills them all.
    for (int i = 1; i <= stages; ++i) {
        Brask::Ptr<QOR::Area> token = Picture(i <= built ? "GameScene/TokenBlue.png" : "GameScene/TokenBlue_empty.png");
        token->SetSize(size, size);
        area->Add(token, size * float(i - 1) + size * 0.1f, 0);
    }
    area->SetPivot(0.5f, 0.5f);
    return area;
}

namespace {

// A listed entry that names a file right inside the folder.
bool IsPlainFileName(const char* name) {
    // The entry is appended to the folder path, so names with a separator or a colon are refused,
    // as are the two dot entries.
    return name[0] && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && !std::strchr(name, '/') &&
           !std::strchr(name, '\\') && !std::strchr(name, ':');
}

// Returns the bare entry name, without the folder.
std::string NewestEventLog(const char* folder, bool skipAutosaves) {
    std::string newest;
    if (!folder)
        return newest;
    s3eFileList* list = s3eFileListDirectory(folder);
    if (!list)
        return newest;
    int64_t newestTime = 0;
    char entry[50];
    while (s3eFileListNext(list, entry, sizeof entry) == S3E_RESULT_SUCCESS) {
        if (!IsPlainFileName(entry) || !std::strchr(entry, '.') || Brask::Utils::GetFileSuffix(entry) != "events")
            continue;
        if (skipAutosaves &&
            (std::strcmp(entry, "autosavemultiplayer.events") == 0 || std::strcmp(entry, "autosavetutorial.events") == 0))
            continue;
        const std::string path = std::string(folder) + entry;
        if (s3eFileGetFileInt(path.c_str(), S3E_FILE_ISFILE) != 1)
            continue; // a folder named like a log
        const int64_t time = s3eFileGetFileInt(path.c_str(), S3E_FILE_MODIFIED_DATE);
        // Starting from 0, a file whose time cannot be read (-1) is not chosen. Of two equal times
        // the one listed first stays.
        if (time > newestTime) {
            newestTime = time;
            newest = entry;
        }
    }
    // The early returns above come before a list exists, so this single close covers every opened
    // list.
    s3eFileListClose(list);
    return newest;
}

} // namespace

// "game.1.events" becomes "game", and a name that starts with a dot becomes empty.
std::string AreaDecorator::CropFileName(std::string name) {
    const size_t dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string AreaDecorator::GetLastSaveFile(const char* folder) { return NewestEventLog(folder, false); }

std::string AreaDecorator::GetLastSaveFileNotMultipalyer(const char* folder) { return NewestEventLog(folder, true); }

} // namespace VURN
