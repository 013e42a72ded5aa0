/*
 * Assembles the plate of one achievement from a table of measures and supplies the text, picture
 * and scale helpers that the popup and the list screen share. BuildAchievementCard creates the
 * parts, nests them as plate, strip and badge, and returns pointers to them all. The order of the
 * Add calls is the drawing order, so the two flags that swap calls decide what covers what. The
 * helpers give defaults when no game or screen is running, so a plate can be built without them.
 */
#include "VURNAchievementCard.h"

#include "BraskVirtualScreen.h"
#include "VURNAchievement.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNProfile.h"

#include <algorithm>

namespace VURN {

namespace {

// In the units of kCardSideUnits, not in screen units; BuildAchievementCard multiplies them by
// `s`.
constexpr float kBadgeWidth = 275;
constexpr float kBadgeHeight = 318;

Brask::Ptr<QOR::StringManager> AchievementTexts() {
    Game* game = GetVURNGame();
    return game ? game->GetStringManager("achievementsStrings") : nullptr;
}

} // namespace

float InterfaceScale() {
    Game* game = GetVURNGame();
    return game ? game->GetUIScaling() : 1.0f;
}

const Brask::VirtualScreen* RunningScreen() {
    const Brask::BaseGame* game = Brask::GetGame();
    return game ? game->GetVirtualScreen() : nullptr;
}

float EmblemSide() {
    const Brask::VirtualScreen* screen = RunningScreen();
    return screen ? screen->GetBiggerHeight(200, 0.4f) : 200;
}

// Turns 0.04 inch into pixels through the DPI and then into virtual units through the vertical
// scale. At 320 DPI and a scale of 2 this is 12.8 pixels, or 6.4 units. A missing screen or a
// scale of zero or less counts as 1, which keeps the division valid.
float InchGap() {
    const Brask::VirtualScreen* screen = RunningScreen();
    const float scale = screen && screen->scaleY > 0 ? screen->scaleY : 1;
    return Brask::VirtualScreen::GetScreenDPI() * 0.04f / scale;
}

Brask::Ptr<QOR::BMLabel> CentredLabel(const char* font, const Brask::String& text, float width, float height,
                                      int scale) {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(font, 0, 0, width, height, "", false));
    label->SetFontSize2Scale(scale);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetColor(255, 255, 255, 255);
    label->SetText(text.c_str());
    return label;
}

Brask::String KitPicture(const char* name, bool completed) {
    return Brask::String::Format("achievements/%s%s.png", name, completed ? "" : "_gray");
}

Brask::String AchievementTitle(const QOR::Achievement& achievement) {
    Brask::Ptr<QOR::StringManager> texts = AchievementTexts();
    // Without the table the raw name stands in for the title.
    if (!texts)
        return achievement.GetName();
    // The game's own achievement type composes its title itself; any other one is looked up with
    // its name as the key.
    if (const auto* ours = dynamic_cast<const Achievement*>(&achievement))
        return ours->GetTitle(*texts);
    return texts->Msg(achievement.GetName());
}

Brask::String AchievementDescription(const QOR::Achievement& achievement) {
    Brask::Ptr<QOR::StringManager> texts = AchievementTexts();
    if (!texts)
        return achievement.GetCurrentText();
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    // The text needs some gender to pick its form, so the male one is used while no profile is
    // active.
    const Brask::Gender gender = profile ? Brask::Gender(profile->gender) : Brask::GENDER_MALE;
    return texts->Msg(achievement.GetCurrentText(), gender, (int)achievement.GetObjectivesCount());
}

AchievementCard BuildAchievementCard(const QOR::Achievement& achievement, const AchievementCardLook& look) {
    AchievementCard card;
    const bool done = look.completed;
    card.plate = QOR::Area::CreateTransparent();
    card.plate->SetSize(look.width, look.side);

    // `look.image` is a borrowed pointer that is formatted into a new path here, so the caller's
    // string has to live until this call returns.
    card.image = new QOR::Area(Brask::String::Format("achievements/images/%s", look.image).c_str(), QOR::Area::BgImage);
    card.image->SetSize(look.imageSide, look.imageSide);
    card.frame = new QOR::Area(KitPicture("img_frame", done).c_str(), QOR::Area::BgImage);
    card.frame->SetSize(look.side, look.side);
    card.background = QOR::Area::Create3Patch(KitPicture("achiev_bg", done).c_str(), 0.40f, 0.42f);
    card.background->SetSize(look.width - look.side, look.side);
    // Later children are drawn over earlier ones, so the flag merely swaps two calls; the
    // positions are the same either way.
    if (look.imageUnderBackground) {
        card.plate->Add(card.image, look.imageX, look.imageY);
        card.plate->Add(card.background, look.side + 5, 0);
    } else {
        card.plate->Add(card.background, look.side + 5, 0);
        card.plate->Add(card.image, look.imageX, look.imageY);
    }
    // Added after both, so it covers them where they meet. The frame spans 30 to side + 30 and the
    // strip starts at side + 5, which hides the strip's first 25 units.
    card.plate->Add(card.frame, 30, 0);

    const float backgroundWidth = card.background->GetWidth();
    const float backgroundHeight = card.background->GetHeight();
    // The label is the box less its bottom margin: the text centres there.
    card.title = CentredLabel(FontKeys::kTitle, AchievementTitle(achievement), look.titleWidth,
                              std::max(0.0f, look.titleHeight - look.titleBottomMargin), look.titleScale);
    // Measured from the full title box, without the bottom margin: that margin moves the text but
    // neither the separator nor the description. In the popup it is 30 + 70 = 100, so the
    // separator, 120 high and lifted by 60, is centred on 100 and the description starts at 110.
    const float titleBottom = look.titleY + look.titleHeight;
    card.separator = new QOR::Area(KitPicture("separator", done).c_str(), QOR::Area::BgImage);
    card.separator->SetSize(backgroundWidth - 40, look.separatorHeight);
    card.separator->SetAlpha(look.separatorAlpha);
    if (look.titleOverSeparator) {
        card.background->Add(card.separator, 0, titleBottom - look.separatorLift);
        card.background->Add(card.title, look.titleX, look.titleY);
    } else {
        card.background->Add(card.title, look.titleX, look.titleY);
        card.background->Add(card.separator, 0, titleBottom - look.separatorLift);
    }

    // One badge unit on this plate. For a side of 297.5 it is 0.5, and the badge becomes 137.5 by
    // 159.
    const float s = look.side / kCardSideUnits;
    card.pointsBadge = new QOR::Area(KitPicture("points_bg", done).c_str(), QOR::Area::BgImage);
    card.pointsBadge->SetSize(kBadgeWidth * s, kBadgeHeight * s);
    // Flush with the strip's right edge and centred on its height.
    card.background->Add(card.pointsBadge, backgroundWidth - kBadgeWidth * s,
                         backgroundHeight / 2 - kBadgeHeight / 2 * s);
    const float* inset = look.pointsInsets;
    // The insets are left, top, right and bottom. The default ones leave 275 - 46 - 92 = 137 by
    // 318 - 40 - 54 = 224 badge units for the figures.
    card.points = CentredLabel(FontKeys::kTitle, Brask::String::Format("%d", achievement.GetPoints()),
                               (kBadgeWidth - inset[0] - inset[2]) * s, (kBadgeHeight - inset[1] - inset[3]) * s,
                               look.titleScale);
    card.points->SetTextAutoresizing(true);
    if (done) // dark figures on the gold badge; the grey one keeps white
        card.points->SetColor(51, 29, 11, 255);
    card.pointsBadge->Add(card.points, inset[0] * s, inset[1] * s);

    card.description = CentredLabel(FontKeys::kTitle, AchievementDescription(achievement), look.descriptionWidth,
                                    look.descriptionHeight, look.descriptionScale);
    // Has to be set before the lines are counted below, as the count depends on the wrapping.
    card.description->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    if (done)
        card.description->SetColor(kAchievedText[0], kAchievedText[1], kAchievedText[2], 255);
    if (look.descriptionShrinks)
        card.description->SetTextAutoresizing(true);
    // Takes the font down one step at a time until the text fits the allowed lines. With a limit
    // of 2, a text of three lines at size 25 is tried at 24, 23 and so on. The stop at size 1 ends
    // the loop even for a text that never fits; a limit of 0 skips it.
    if (look.descriptionLines > 0)
        for (int size = card.description->GetFontSize2Scale();
             card.description->GetLinesCount() > look.descriptionLines && size > 1;)
            card.description->SetFontSize2Scale(--size);
    card.background->Add(card.description, look.descriptionX, titleBottom + 10);
    return card;
}

} // namespace VURN
