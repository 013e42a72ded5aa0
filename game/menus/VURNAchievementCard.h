#pragma once
// The plate that shows one achievement, shared by the completion popup and
// the achievements list: the picture in its frame beside a background
// strip that holds the title over a separator, the points on their badge
// and the description. The caller gives the measures; completed plates use
// the bright pictures, open ones the grey ones.
#include "QORArea.h"
#include "QORBMLabel.h"

namespace Brask {
class VirtualScreen;
}

namespace QOR {
class Achievement;
}

namespace VURN {

struct AchievementCardLook {
    float width = 0;      // the whole plate
    float side = 0;       // the frame's side and the plate's height
    float imageX = 0, imageY = 0, imageSide = 0;
    bool completed = true;
    const char* image = ""; // the file name under "achievements/images/"
    float titleX = 0, titleY = 0, titleWidth = 0, titleHeight = 0;
    // The title's text is centred in its box less this at the box's foot.
    float titleBottomMargin = 0;
    int titleScale = 35;
    float separatorLift = 50, separatorHeight = 100;
    uint8_t separatorAlpha = 255;
    // Insets of the points' text on its badge, in badge units of 595 per side.
    float pointsInsets[4] = {46, 40, 92, 54}; // left, top, right, bottom
    float descriptionX = 0, descriptionWidth = 0, descriptionHeight = 0;
    int descriptionScale = 26;
    bool descriptionShrinks = false;
    // At most this many lines of description (0: as many as fit), the font
    // shrinking further where the text needs more.
    int descriptionLines = 0;
    // The picture under the background strip (the popup), else over it.
    bool imageUnderBackground = false;
    // The title drawn over its separator (the popup), else under it.
    bool titleOverSeparator = false;
};

struct AchievementCard {
    Brask::Ptr<QOR::Area> plate;
    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::Area> image;
    Brask::Ptr<QOR::Area> frame;
    Brask::Ptr<QOR::BMLabel> title;
    Brask::Ptr<QOR::Area> separator;
    Brask::Ptr<QOR::Area> pointsBadge;
    Brask::Ptr<QOR::BMLabel> points;
    Brask::Ptr<QOR::BMLabel> description;
};

// The plate's side in the units its badge and margins are given in.
inline constexpr float kCardSideUnits = 595;

// The description's colour on a completed plate.
inline constexpr uint8_t kAchievedText[3] = {253, 225, 170};

// The picture name: "achievements/<name>" plus "_gray" on an open plate.
Brask::String KitPicture(const char* name, bool completed);
// The title and the current description from the achievements table, the
// description with the active profile's gender and the objective count.
Brask::String AchievementTitle(const QOR::Achievement& achievement);
Brask::String AchievementDescription(const QOR::Achievement& achievement);

// The measures the achievement pictures share: the game's interface scale
// (1 without a game), the running virtual screen (null without one) and
// the emblem's side, 200 units but at least 0.4 inch.
float InterfaceScale();
const Brask::VirtualScreen* RunningScreen();
float EmblemSide();
// 0.04 inch in virtual units: the gap under the popup's plate and between
// the list's items.
float InchGap();
// A white label, its text centred both ways in the given font and size.
Brask::Ptr<QOR::BMLabel> CentredLabel(const char* font, const Brask::String& text, float width, float height,
                                      int scale);

AchievementCard BuildAchievementCard(const QOR::Achievement& achievement, const AchievementCardLook& look);

} // namespace VURN
