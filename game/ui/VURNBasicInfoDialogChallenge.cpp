// The challenge result layout of the information dialog.
#include "VURNBasicInfoDialog.h"

#include "QORStringManager.h"
#include "VURNChallenge.h"
#include "VURNChallenges.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

namespace {

// All of these are in the dialog's own units. The explanation height is two thirds of the line
// height (70 * 2 / 3 = 46.67), which the last block of SetChallenge relies on. The veil's alpha of
// 153 out of 255 makes it 60 percent opaque.
constexpr float kSlotHeight = 160;
constexpr float kSlotTop = 50;
constexpr float kBannerInset = 200;
constexpr float kBannerHeight = 210;
constexpr float kPictureScale = 0.7f;
constexpr float kLineHeight = 70;
constexpr float kExplanationHeight = 46.666664f;
constexpr float kBoxHeight = 130;
constexpr float kTrophyHeight = 100;
constexpr uint8_t kVeilAlpha = 153;

// Null while there is no game; both users then show the key instead of a text.
Brask::Ptr<QOR::StringManager> Table(const char* name) {
    Game* game = GetVURNGame();
    return game ? game->GetStringManager(name) : nullptr;
}

// Falls back to the bare key, so without the table a line still has something to show. The
// arguments are then dropped.
template <typename... Args>
Brask::String CommonMsg(const char* key, Args... args) {
    Brask::Ptr<QOR::StringManager> common = Table("common");
    return common ? common->Msg(Brask::String(key), args...) : Brask::String(key);
}

// The pivot is the middle, so callers place such a line by its centre and add half its height to
// find its lower edge.
Brask::Ptr<Label> TextLine(const Brask::String& text, Label::Style style, float width, float height) {
    Brask::Ptr<Label> label(new Label("", 0, 0, style, width, height));
    label->SetPivot(0.5f, 0.5f);
    label->SetText(text.c_str());
    return label;
}

} // namespace

// The group name becomes part of a file path, so it is checked before anything is joined to it.
// "gods" gives scenarios/UI_imgs/challenge_bg_classic.jpg.
Brask::String BasicInfoDialog::ChallengeBackground(const Brask::String& group) {
    if (!Challenges::IsPlainId(group))
        return Brask::String();
    const Brask::String shown = group == "gods" ? Brask::String("classic") : group;
    return Brask::String("scenarios/UI_imgs/challenge_bg_") + shown + ".jpg";
}

// Builds the layout from top to bottom, each piece placed from the dialog's width and the lower
// edge of the piece before. It only adds children and removes none, so call it once per dialog.
// The order of the Add calls matters: the background goes in before everything that lies over it,
// and the veil after the picture it covers.
void BasicInfoDialog::SetChallenge(const Brask::String& challengeId, int result, int previousBest, int players,
                                   int cardSet) {
    const float w = GetWidth();
    GameSession* session = GetVURNGameSession();
    Player* local = session ? session->GetThisVURNPlayer() : nullptr;
    // A loss never lowers the record: result -3 with a previous best of 5 gives 5. A result of 0,
    // level with the best opponent, counts as won.
    const int best = std::max(result, previousBest);
    const bool won = result >= 0;

    Brask::Ptr<QOR::Area> slot(QOR::Area::Create3Patch("scenarios/UI_imgs/slot_for_title.png", 0.48f, 0.52f));
    // The widths depend on each other: for w = 900 the slot is 600, the banner 400 and the name
    // label 250. The name label has width left only while w is above 525.
    slot->SetSize(w * 2 / 3, kSlotHeight);

    Brask::Ptr<QOR::Area> banner(QOR::Area::Create3Patch("common/title.png", 0.39f, 0.61f));
    banner->SetSize(slot->GetWidth() - kBannerInset, kBannerHeight);
    banner->SetPivot(0.5f, 0.5f);
    Brask::Ptr<QOR::StringManager> challengeTexts = Table("challengeStrings");
    const Brask::String nameKey = Brask::String("sc-") + challengeId + "-name";
    Brask::Ptr<Label> name(new Label("", 0, 0, Label::STYLE_WHITE, banner->GetWidth() - 150, banner->GetHeight()));
    name->SetPivot(0.5f, 0.5f);
    name->SetVAlign(Brask::TextStyle::V_MIDDLE);
    name->SetText((challengeTexts ? challengeTexts->Msg(nameKey) : nameKey).c_str());
    banner->Add(name, banner->GetWidth() / 2, banner->GetHeight() / 3);

    Brask::Ptr<Challenges> catalogue(new Challenges());
    catalogue->cardSet = cardSet;
    catalogue->LoadStructFromFile();
    // An unknown id is no reason to stop: picture and background are left out, and the texts below
    // are laid out all the same.
    Brask::Ptr<Challenge> challenge = catalogue->GetChallenge(challengeId, cardSet);
    Brask::Ptr<QOR::Area> picture = challenge ? challenge->CreateImageInList(false) : nullptr;
    if (!challenge)
        IwTrace(GAME, ("Challenge result: unknown challenge '%s' of card set %d", challengeId.c_str(), cardSet));
    if (picture)
        picture->SetScaleXY(kPictureScale, kPictureScale);

    if (won && challenge) {
        const Brask::String background = ChallengeBackground(challenge->group);
        Brask::Ptr<QOR::Area> image(background.isEmpty() ? nullptr : QOR::Area::CreateImage(background.c_str()));
        if (image) {
            // Fitted into the frame's inside; a picture of unknown size
            // stays as it is.
            const float scale = image->GetWidth() > 0 ? (w - 80) / image->GetWidth() : 1.0f;
            // The inside leaves 40 units on either side: for w = 900 an image 1640 wide is scaled
            // by 820 / 1640 = 0.5. The height follows the same factor and is not limited. With the
            // pivot at the corner, (40, 40) is the upper left of the image.
            image->SetScaleXY(scale, scale);
            image->SetPivot(0, 0);
            Add(image, 40, 40);
        } else {
            IwTrace(GAME, ("Challenge result: no background for group '%s'", challenge->group.c_str()));
        }
    }

    // The slot is placed by its left edge, the banner by its centre. The banner's centre is at 210
    // * 2 / 3 + 20 = 160, so it ends at 265, below the slot's end at 210.
    Add(slot, w / 2 - slot->GetWidth() / 2, kSlotTop);
    Add(banner, w / 2, banner->GetHeight() * 2 / 3 + 20);
    const float bannerBottom = banner->GetY() + banner->GetHeight() / 2;
    // The scaled width also serves as the height in the layout, which suits a square picture. A
    // picture 300 wide takes 210, and the next line starts at 265 + 210 = 475. Without a picture
    // the side is 0 and the texts move up to the banner.
    const float pictureSide = picture ? picture->GetWidth() * kPictureScale : 0;
    if (picture) {
        picture->SetPivot(0.5f, 0.5f);
        Add(picture, w / 2, bannerBottom + pictureSide / 2);
    }

    Brask::String titleText;
    Brask::String subtitle;
    if (won) {
        titleText = CommonMsg("chresult_victory_title");
        subtitle = CommonMsg("chresult_congrats");
    } else {
        titleText = CommonMsg("chresult_loss_title");
        // The line names how many players the game had.
        subtitle = CommonMsg("chresult_loss_sorry", static_cast<const Brask::BraskPlayerI*>(local), players);
        if (picture) {
            Brask::Ptr<QOR::Area> veil(QOR::Area::CreateImage("common/frames/beige_middle.png"));
            veil->SetSize(picture->GetWidth() * kPictureScale, picture->GetHeight() * kPictureScale);
            veil->SetAlpha(kVeilAlpha);
            veil->SetPivot(0.5f, 0.5f);
            Add(veil, picture->GetX(), picture->GetY());
        }
    }
    if (!titleText.isEmpty())
        CreateTitle(titleText.c_str(), false);

    // From here y is the running position for the next piece. With the 475 from above, the 70 high
    // subtitle is centred at 492.5 and y moves on to 545.
    float y = bannerBottom + pictureSide;
    Brask::Ptr<Label> sub = TextLine(subtitle, Label::STYLE_BASIC_SMALLER, w - 100, kLineHeight);
    Add(sub, w / 2, y + sub->GetHeight() / 4);
    y += sub->GetHeight();

    if (won) {
        Brask::Ptr<QOR::Area> box(
            QOR::Area::Create3Patch("common/challenge_dominance_rounded_box.png", 0.495f, 0.505f));
        box->SetSize(w * 2 / 3, kBoxHeight);
        box->SetPivot(0.5f, 0.5f);
        // Centred on y, so only half the box height is added afterwards: 545 + 65 = 610 is its
        // lower edge.
        Add(box, w / 2, y);
        y += box->GetHeight() / 2;
        Brask::Ptr<Label> dominance = TextLine(CommonMsg("chresult_dominance_basic", result),
                                               Label::STYLE_BASIC_SMALLER, box->GetWidth(), box->GetHeight());
        box->Add(dominance, box->GetWidth() / 2, box->GetHeight() / 2);
        for (int side = 0; side < 2; ++side) {
            Brask::Ptr<QOR::Area> trophy(QOR::Area::CreateImage("common/challenge_trophy_golden_cup.png"));
            // Cups are brought to a height of 100 whatever the image size. One of 200 x 200 gets
            // scale 0.5 and width 100, so in a box 600 wide the centres lie at 200 and 400,
            // mirrored about the middle.
            const float scale = trophy->GetHeight() > 0 ? kTrophyHeight / trophy->GetHeight() : 1.0f;
            trophy->SetScaleXY(scale, scale);
            trophy->SetPivot(0.5f, 0.5f);
            const float trophyWidth = trophy->GetWidth() * scale;
            box->Add(trophy, side == 0 ? 2 * trophyWidth : box->GetWidth() - 2 * trophyWidth, box->GetHeight() / 2);
        }
    } else {
        Brask::Ptr<Label> luck =
            TextLine(CommonMsg("chresult_better_luck"), Label::STYLE_BASIC_SMALLER, w - 100, kLineHeight);
        Add(luck, w / 2, y + luck->GetHeight() / 4);
        y = luck->GetY() + luck->GetHeight() / 2;
    }

    // Without a lead of at least 1, now or before, there is no record to show and both lines are
    // left out.
    if (best >= 1) {
        Brask::Ptr<Label> highest =
            TextLine(CommonMsg("chresult_dominace_highest", best), Label::STYLE_RESULT_HIGHLIGHT, w - 100, kLineHeight);
        Add(highest, w / 2, y + highest->GetHeight() / 4);
        y = highest->GetY() + highest->GetHeight() / 2;
        Brask::Ptr<Label> explain =
            TextLine(CommonMsg(players >= 3 ? "chresult_dominance_explain_moreplayers" : "chresult_dominance_explain"),
                     Label::STYLE_RESULT_EXPLANATION, w - 100, kExplanationHeight);
        // Here y is the lower edge of the record line. Moving up by half its own height makes the
        // explanation end on that same edge, so its box covers the lower two thirds of the record
        // line's box.
        Add(explain, w / 2, y - explain->GetHeight() / 2);
    }
}

} // namespace VURN
