/*
 * Turns an achievement into a list item by computing a set of measures, having the shared card
 * built from them, and then hanging the extras that its state calls for into that card. The extras
 * read sizes and positions from the finished card, so the card always comes first. Measures that
 * depend on the interface scale are taken afresh for each item. The list receives only the plate;
 * the other parts are exposed by BuildItem.
 */
#include "VURNAchievAdapter.h"

#include "BraskVirtualScreen.h"
#include "QORAchievement.h"
#include "QORUIManager.h"
#include "VURNAchievement.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"

namespace VURN {

namespace {

// Enters both the announced row height and the side of the plate, which have to stay equal.
constexpr float kFrameGap = 33;

// Falls back to the title font while there is no UI manager or it has no default font.
const char* AchievAdapterDefaultFont() {
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    return manager && manager->GetDefaultFont() ? manager->GetDefaultFont() : FontKeys::kTitle;
}

Brask::String CommonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    // Without a game or its text table the key itself is shown.
    return texts ? texts->GetText(key) : Brask::String(key);
}

Brask::Ptr<QOR::BMLabel> AutoLabel(const Brask::String& text, float width, float height, int scale) {
    Brask::Ptr<QOR::BMLabel> label = CentredLabel(AchievAdapterDefaultFont(), text, width, height, scale);
    label->SetTextAutoresizing(true);
    return label;
}

// The bar of an open counted achievement, at the foot of the background.
void AddProgressBar(AchievementItem& item, const QOR::Achievement& achievement, float u) {
    QOR::Area& background = *item.card.background;
    const Brask::VirtualScreen* screen = RunningScreen();
    const float b = u * (screen ? screen->GetBiggerHeight(38, 0.08f) : 38);
    // The strip kept free at the foot is 18% of the background plus the bar. With a background 200
    // high and b = 38 it is 74, so the bar's centre lies at 200 - 37 + 4 = 167 and the bar spans
    // 148 to 186.
    const float reserved = background.GetHeight() * 0.18f + b;
    item.progressBar = new QOR::Area("achievements/progressbarbig_gray.png", QOR::Area::BgImage);
    item.progressBar->SetSize(background.GetWidth() - 150, b);
    item.progressBar->SetPivot(0.5f, 0.5f);
    background.Add(item.progressBar, background.GetWidth() / 2, background.GetHeight() - reserved / 2 + 4);
    const float barWidth = item.progressBar->GetWidth();
    // Progress is what the cover leaves visible of the full-width bar. At a width of 600 and 30%,
    // f is 180 and the cover runs from 186 to 588.
    float f = barWidth * achievement.GetProgressAsFloat() / 100;
    // A better earlier attempt darkens the stretch up to its own mark. With 30% now and 50% at
    // best on a bar of 600, the band runs from 186 to 294, and the cover then starts at 300.
    if (achievement.GetProgress() < achievement.GetBestCompletedObjectivesCount()) {
        const float bandEnd = (barWidth - 12) * achievement.GetBestProgressAsFloat() / 100;
        item.bestBand = QOR::Area::CreateColor(0, 0, 0, 150);
        // The clamp matters when both values are close: 50% and 51% of a 600 bar give 299.88 -
        // 306, which is below zero.
        item.bestBand->SetSize(std::max(0.0f, bandEnd - (f + 6)), b - 8);
        item.progressBar->Add(item.bestBand, f + 6, 4);
        f = bandEnd;
    }
    item.progressCover = new QOR::Area("achievements/progressbarbigcover_gray.png", QOR::Area::BgImage);
    item.progressCover->SetSize(std::max(0.0f, barWidth - 12 - (f + 6)), b - 8);
    item.progressBar->Add(item.progressCover, f + 6, 4);
    item.progressText = AutoLabel(AchievAdapter::ProgressText(achievement), barWidth, 0.83f * b, 30);
    item.progressBar->Add(item.progressText, 0, (b - 0.83f * b) / 2);
    // The description ends 13 above the bar.
    QOR::BMLabel& description = *item.card.description;
    // The bar is placed by its centre, so its top edge is half its height above GetY. The
    // description can be cut only now that the bar has its place.
    const float barTop = item.progressBar->GetY() - b / 2;
    description.SetSize(description.GetWidth(), std::max(0.0f, barTop - 13 - description.GetY()));
}

void AddNewLabel(AchievementItem& item, float side) {
    const float width = 0.6f * side;
    const float height = width * 0.57f;
    item.newLabel = new QOR::Area("achievements/new_label.png", QOR::Area::BgImage);
    item.newLabel->SetSize(width, height);
    item.newLabel->SetPivot(0.5f, 0.5f);
    // The position is the label's centre, and 0.3 * side is half its width, so its left edge is at
    // 20 and its foot on the plate's lower edge. For a side of 200 the label is 120 by 68.4.
    item.card.plate->Add(item.newLabel, 0.3f * side + 20, side - height / 2);
    const float inset = 0.07f * width;
    item.newLabel->Add(AutoLabel(CommonText("new"), width - 2 * inset, height - 2 * inset, 33), inset, inset);
}

// `titleHeight` is the title's box, its bottom margin included.
void AddExpansionIcon(AchievementItem& item, bool completed, float titleHeight) {
    QOR::BMLabel& title = *item.card.title;
    const float side = std::max(0.0f, titleHeight - 10);
    item.expansionIcon = new QOR::Area(completed ? "achievements/achievements_expansion_icon.png"
                                                 : "achievements/achievements_expansion_icon_dimmed.png",
                                       QOR::Area::BgImage);
    item.expansionIcon->SetSize(side, side);
    // Hangs from the title's right edge, outside the title's own box. A title height of 70 gives
    // an icon of 60, from 7 to 67.
    title.Add(item.expansionIcon, title.GetWidth() - 2, 7);
}

} // namespace

// Must equal `side` in BuildItem, or the rows and the plates differ in height.
float AchievAdapter::GetAchievementViewHeight(float) { return InterfaceScale() * (EmblemSide() + kFrameGap); }

Brask::String AchievAdapter::ProgressText(const QOR::Achievement& achievement) {
    const int progress = achievement.GetProgress();
    const int best = achievement.GetBestCompletedObjectivesCount();
    const int count = achievement.GetObjectivesCount();
    Brask::String text;
    // Left out only when there is no progress now but an earlier attempt had some. With a count of
    // 10, progress 3 and best 5 show "3/10" and the bracket, 0 and 4 the bracket alone, 0 and 0
    // just "0/10".
    if (progress >= best || progress != 0)
        text = Brask::String::Format("%d/%d", progress, count);
    if (progress < best) {
        if (progress > 0)
            text = text + "        ";
        Game* game = GetVURNGame();
        Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
        const Brask::String best_result = texts ? texts->Msg("best_result", best, count) : Brask::String("best_result");
        text = text + "(" + best_result + ")";
    }
    return text;
}

AchievementItem AchievAdapter::BuildItem(const QOR::Achievement& achievement, float width) {
    const float u = InterfaceScale();
    const float icon = EmblemSide();
    const float side = u * (icon + kFrameGap);
    const bool completed = achievement.IsCompleted();
    AchievementCardLook look;
    look.width = width;
    look.side = side;
    look.imageX = 30 + 14 * u;
    look.imageY = 14 * u;
    look.imageSide = u * icon;
    look.completed = completed;
    // Kept in a local so that the characters are still there when BuildAchievementCard reads them.
    const Brask::String image = achievement.GetCurrentImage();
    look.image = image.c_str();
    const float backgroundWidth = width - side;
    look.titleX = 50;
    look.titleY = 7;
    // Keeps room at the right for the expansion icon. With u = 1, a width of 1000 and a side of
    // 200, the background is 800 and the title 630 wide, ending at 680.
    look.titleWidth = backgroundWidth - 40 - 130 * u;
    look.titleHeight = 70 * u;
    look.titleBottomMargin = 10 * side / kCardSideUnits;
    look.separatorAlpha = 90;
    look.descriptionX = look.titleX;
    look.descriptionWidth = look.titleWidth;
    // What remains under the title and the 24 around the separator: for a side of 200 and u = 1 it
    // is 200 - 101 = 99. AddProgressBar shortens it further.
    look.descriptionHeight = side - (look.titleY + look.titleHeight + 24);
    look.descriptionLines = 2;
    AchievementItem item;
    item.card = BuildAchievementCard(achievement, look);
    // An achievement with a single objective has nothing to count. The bar needs an open
    // achievement and the "new" label a completed one, so they never meet on one item.
    if (achievement.GetObjectivesCount() > 1 && !completed)
        AddProgressBar(item, achievement, u);
    if (completed && achievement.IsNew())
        AddNewLabel(item, side);
    // An achievement that is not of the game's own class gives null and simply gets no icon.
    const auto* ours = dynamic_cast<const Achievement*>(&achievement);
    if (ours && ours->IsExpansion())
        AddExpansionIcon(item, completed, look.titleHeight);
    return item;
}

Brask::Ptr<QOR::Component> AchievAdapter::CreateAchievementView(QOR::Component*, float width, float,
                                                                const QOR::Achievement& achievement) {
    // The item's other pointers end with this call, so the parts live on only through the areas
    // they were added to.
    return Brask::Ptr<QOR::Component>(BuildItem(achievement, width).card.plate.get());
}

} // namespace VURN
