/*
 * Builds one player's final-scoring row over a layered picture, then counts points into it while
 * the dialog plays. The constructor's order matters: showing the layers finds the circle, which
 * the leader avatars must not cover and in which the score texts are placed. AddScore raises the
 * counter's target and reveals the gain after the same delay, HideGains settles both, and GetScore
 * reads the number the counter currently shows. A resigned player's row carries an age text in
 * place of the score, so adding and hiding points do nothing there and GetScore ranks by the order
 * of resignation.
 */
#include "VURNPlayerScoringPanel.h"

#include "BraskResourceManager.h"
#include "QORParticle.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include "s3eDebug.h"

#include <algorithm>
#include <cstring>

namespace VURN {

const char* const EndOfGameDialog::PlayerScoringPanel::kPicture = "GameScene/final_scoring_panel.psd";

const char* const EndOfGameDialog::PlayerScoringPanel::LEADERS_TO_FLIP[8] = {
    "DEMARION_THE_GREAT",  "MENISTRAL",       "BALTHEMAR_FARNWICK",  "TRAVO_VOSKER",
    "SAVETTE_OF_VELLOR", "VELTRIN_MORIANDO_TULMER", "GORVADEL_DA_MELVASI", "GERWIN_ORVANDELL"};

namespace {

constexpr const char* kLeaderBonusId = "PEMMO_PRUVEL";
constexpr const char* kScoreFont = "#benguiat";
constexpr uint8_t kInk[4] = {51, 29, 11, 255};
// The leftmost of four leader avatars; the last always ends up three
// pitches to its right.
constexpr float kFirstOfFour = -40.56f;
// The score and the gains under it on the disc, and the resignation's
// height about the disc's middle.
constexpr float kScoreX = 39, kScoreY = 48, kScoreWidth = 154, kScoreHeight = 128;
constexpr float kGainsX = 39, kGainsY = 145, kGainsWidth = 154, kGainsHeight = 50;
constexpr float kResignedHeight = 100;

bool IsFlipped(const Brask::String& id) {
    return std::any_of(std::begin(EndOfGameDialog::PlayerScoringPanel::LEADERS_TO_FLIP),
                       std::end(EndOfGameDialog::PlayerScoringPanel::LEADERS_TO_FLIP),
                       [&](const char* flipped) { return id == flipped; });
}

// Keeps the centre in place while the pivot becomes the middle.
void PivotToCentre(QOR::Component& c) {
    // The position is where the pivot stands, so it shifts by the distance from the old pivot to
    // the middle. A layer 200 wide at x 100 with pivot 0 goes to x 200 and still covers the same
    // area. With the pivot in the middle, the pulse in CreateGlow grows evenly to all sides.
    const CIwFVec2 pivot = c.GetPivot();
    c.SetPosition(c.GetX() + (0.5f - pivot.x) * c.GetWidth(), c.GetY() + (0.5f - pivot.y) * c.GetHeight());
    c.SetPivot(0.5f, 0.5f);
}

} // namespace

EndOfGameDialog::PlayerScoringPanel::PlayerScoringPanel(Player* shown) : player(shown) {
    // Taken once and kept: later checks use this copy, not the player's own flag. A null player
    // counts as not resigned, which is why the resigned part of BuildScoreTexts can use the player
    // without a check.
    resigned = shown && shown->resigned;
    GameSession* session = GetVURNGameSession();
    seat = session && shown ? session->GetOriginPlayerIndex(shown) : -1;
    if (!LoadFromPsd(kPicture))
        IwTrace(GAME, ("Scoring panel: '%s' not loaded, the panel shows without its picture", kPicture));
    // Has to run before the builders below, because it sets circle. Without such a layer circle
    // stays empty, the reordering is skipped and the score texts go straight onto the panel.
    ShowLayers(shown ? (int)shown->GetLeadersOnceInPlay().size() : 0);
    BuildWonderStrip();
    BuildNamePlate();
    BuildLeaderAvatars();
    // The leaders' pictures fan out leftwards under the score disc: the
    // disc and its score are drawn over them, never covered by them.
    if (circle)
        MoveChildToIndex(circle.get(), int(GetChildren().size()));
    BuildScoreTexts();
}

EndOfGameDialog::PlayerScoringPanel::~PlayerScoringPanel() = default;

float EndOfGameDialog::PlayerScoringPanel::LeaderOffset(int index, int count) {
    // The count cancels out for the last avatar: one leader gives 3 * 97 - 40.56 = 250.44, and
    // index 3 of four gives the same. With five leaders the first one starts at -97 - 40.56 =
    // -137.56, left of the panel's origin.
    return float(4 - count) * kAvatarPitch + kFirstOfFour + float(index) * kAvatarPitch;
}

// Each layer shows by its name: the plate and the circle always, the n-th
// leader slot ("avatar_n", the digit at index 7) up to the leaders played,
// any other layer when it names the player's colour.
void EndOfGameDialog::PlayerScoringPanel::ShowLayers(int leaderCount) {
    const Brask::String colour = player ? player->GetPlayerColorAsString() : Brask::String();
    for (const Brask::Ptr<QOR::Area>& layer : GetAreas()) {
        const Brask::String& name = layer->GetName();
        const char* text = name.c_str();
        if (name == "base") {
            SetAreaVisibility(layer.get(), true);
        } else if (name == "circle") {
            SetAreaVisibility(layer.get(), true);
            circle = layer;
            PivotToCentre(*layer);
        } else if (std::strncmp(text, "avatar", 6) == 0) {
            // A name too short for its number is not a slot: left as loaded.
            if (name.getLength() < 8 || text[7] < '0' || text[7] > '9') {
                IwTrace(GAME, ("Scoring panel: layer '%s' has no slot number, left as it is", text));
                continue;
            }
            // The slot number is one digit, so two leaders show avatar_1 and avatar_2 and hide
            // avatar_3.
            SetAreaVisibility(layer.get(), text[7] - '0' <= leaderCount);
        } else {
            SetAreaVisibility(layer.get(), name == colour);
        }
    }
}

// The finished wonders in order, then the one being built, in slots of two
// card widths, scaled so that each takes 140 units and more than three
// share 420.
void EndOfGameDialog::PlayerScoringPanel::BuildWonderStrip() {
    wonderStrip = new QOR::Component();
    wonderStrip->SetPivot(0.5f, 0.5f);
    Add(wonderStrip, 743, 127);
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    PlayerArea* area = player ? player->GetPlayerArea() : nullptr;
    const int count = image ? image->GetTotalWondersCount() : 0;
    constexpr float slot = 2 * MapObject::CARD_SLOT_W;
    wonderStrip->SetSize(slot * float(count), slot);
    // Without wonders the strip is zero wide; leaving here also keeps the scale below from
    // dividing by that width.
    if (count == 0 || !area)
        return;
    std::vector<Brask::Ptr<CivilCard>> wonders = area->GetFinishedWonders();
    // The image says whether a wonder is under construction, the area holds its card; both must
    // agree before it is appended, so it stands to the right of the finished ones.
    if (image->HasUnfinishedWonder() && area->GetUnfinishedWonder())
        wonders.push_back(area->GetUnfinishedWonder());
    for (size_t i = 0; i < wonders.size(); ++i) {
        Brask::Ptr<BuildingImageArea> picture(new BuildingImageArea());
        picture->UpdateImagesByCard(wonders[i].get());
        wonderStrip->Add(Brask::Ptr<QOR::Component>(picture.get()), slot * float(i), 0);
    }
    // The strip is slot * count wide before scaling. Two wonders give 280 / (2 * slot), so each
    // appears 140 wide; four are held to 420 in total, so each appears 105 wide.
    const float scale = std::min(kWonderWidth * float(count), kWonderRow) / wonderStrip->GetWidth();
    wonderStrip->SetScaleXY(scale, scale);
}

void EndOfGameDialog::PlayerScoringPanel::BuildNamePlate() {
    // Without a player the plate's picture is avatars/name_none.png and the name stays blank.
    const Brask::String colour = player ? player->GetPlayerColorAsString() : Brask::String("none");
    namePlate = new QOR::Area(("avatars/name_" + colour + ".png").c_str(), QOR::Area::BgImage);
    namePlate->SetPivot(0.5f, 0.5f);
    namePlate->SetSize(256, 64);
    Add(Brask::Ptr<QOR::Component>(namePlate.get()), 742, 40);
    Brask::Ptr<Label> name(new Label("", 20, 4, Label::STYLE_AVATAR_NAME, 216, 40));
    name->SetFontSize2Scale(30);
    // A player's name is outside text: escaped before it becomes markup.
    name->SetText(player ? Brask::String::escapeHTML(player->GetName().c_str()).c_str() : "");
    namePlate->Add(Brask::Ptr<QOR::Component>(name.get()));
    nameLabel = name.get();
}

// One avatar per leader played, the last at the right; a player without a
// leader shows the empty leader's picture there.
void EndOfGameDialog::PlayerScoringPanel::BuildLeaderAvatars() {
    std::vector<Civil*> leaders;
    if (player)
        leaders = player->GetLeadersOnceInPlay();
    // At least one avatar is built even for an empty list, so the loop must test for emptiness
    // before it indexes leaders. A null entry in the list is handled like a missing leader and
    // gets an empty identifier.
    const int count = leaders.empty() ? 1 : (int)leaders.size();
    for (int i = 0; i < count; ++i) {
        const Brask::String id = leaders.empty() || !leaders[(size_t)i] ? Brask::String()
                                                                         : leaders[(size_t)i]->GetOriginalIdentifier();
        Brask::Ptr<Avatar> avatar(new Avatar());
        avatar->SetAvatarFile(Avatar::GetAvatarFileForLeader(id));
        if (player)
            avatar->SetAvatarColor(player->GetPlayerColor());
        avatar->SetVisibleName(false);
        avatar->SetSmall();
        avatar->SetScaleXY(kAvatarScale, kAvatarScale);
        avatar->SetPivot(0.5f, 0.5f);
        // An empty list borrows index 3 of four, which gives 250.44, the place where the last real
        // leader would stand.
        const float offset = LeaderOffset(leaders.empty() ? 3 : i, leaders.empty() ? 4 : count);
        // LeaderOffset gives a left edge, but the avatar is placed by its middle, so half of the
        // scaled size is added in both directions.
        Add(Brask::Ptr<QOR::Component>(avatar.get()), offset + avatar->GetWidth() * kAvatarScale / 2,
            30 + avatar->GetHeight() * kAvatarScale / 2);
        if (id == kLeaderBonusId)
            leaderAvatar = avatar;
        if (!id.isEmpty() && IsFlipped(id))
            avatar->FlipImage();
        avatars.push_back(avatar);
    }
}

void EndOfGameDialog::PlayerScoringPanel::BuildScoreTexts() {
    // A plain pointer that owns nothing: it refers either to the circle, which the panel holds, or
    // to the panel itself. The text coordinates are relative to whichever it is.
    scoreHolder = circle ? static_cast<QOR::Component*>(circle.get()) : this;
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // Counting starts from the culture points in the player's image, or from 0 without one;
    // AddScore adds to that.
    scoreCounter = new QOR::AnimNumLabel(kScoreFont, kScoreX, kScoreY, kScoreWidth, kScoreHeight, 100, false,
                                         image ? image->culturePoints : 0, QOR::AnimNumLabel::STYLE_PLAIN);
    scoreCounter->SetColor(kInk[0], kInk[1], kInk[2], kInk[3]);
    scoreCounter->SetHAlign(Brask::TextStyle::H_CENTER);
    scoreCounter->SetVAlign(Brask::TextStyle::V_MIDDLE);
    scoreCounter->SetFontSize2Scale(64);
    scoreCounter->SetTextAutoresizing(true);
    scoreHolder->Add(Brask::Ptr<QOR::Component>(scoreCounter.get()));

    gainsLabel = new QOR::BMLabel(kScoreFont, kGainsX, kGainsY, kGainsWidth, kGainsHeight, "", true);
    gainsLabel->SetColor(kInk[0], kInk[1], kInk[2], kInk[3]);
    gainsLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    gainsLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    gainsLabel->SetMultiline(Brask::TextStyle::Multiline(2));
    gainsLabel->SetFontSize2Scale(42);
    gainsLabel->SetTextAutoresizing(true);
    scoreHolder->Add(Brask::Ptr<QOR::Component>(gainsLabel.get()));

    // A player still in the game starts with the gains label fully transparent; AddScore fills and
    // reveals it.
    if (!resigned) {
        gainsLabel->SetAlpha(0);
        return;
    }
    // For a resigned player the counter exists but stays hidden, and the gains label, made 100
    // high and centred on the disc, carries the age of the resignation. The text is set in rich
    // mode because it comes from a localized template.
    scoreCounter->SetVisible(false);
    gainsLabel->SetSize(gainsLabel->GetWidth(), kResignedHeight);
    gainsLabel->CenterY();
    Game* game = GetVURNGame();
    if (game)
        gainsLabel->SetFont(game->GetBenguiatFontByLang().c_str());
    const Brask::BraskPlayerI* named = player.get();
    const Brask::String age = GameText(Brask::String::Format("age%d", player->GetResignedAge()).c_str());
    gainsLabel->SetText(GameText("label-resign-age", named, age), Brask::TEXT_MODE_RICH);
}

void EndOfGameDialog::PlayerScoringPanel::AddScore(int points, float delaySeconds) {
    if (resigned)
        return;
    // The counter takes its delay in milliseconds while the label's animation takes seconds: 1.5
    // becomes 1500 here, so number and gain start together.
    scoreCounter->delay = delaySeconds * 1000;
    // Added to the target rather than to the value shown, so calls in quick succession lose
    // nothing: from a target of 40, gains of 5 and 3 lead to 48 even if the first count is still
    // running.
    scoreCounter->targetValue += points;
    scoreCounter->MarkForUpdate();
    gainsLabel->RemoveAnimation(nullptr);
    gainsLabel->SetAlpha(0);
    // Negative numbers bring their own sign, so only the others get a plus; zero reads "+0".
    gainsLabel->SetText(points >= 0 ? Brask::String::Format("+%d", points) : Brask::String::Format("%d", points),
                        Brask::TEXT_MODE_PLAIN);
    // Hidden until the delay has run, then shown at once.
    gainsLabel->BeginAnimation();
    gainsLabel->AddAnimationDelay(QOR::Component::ANIM_COLOR_HASH, delaySeconds);
    gainsLabel->SetAlpha(255);
    gainsLabel->AddAnimationKeyframe(QOR::Component::ANIM_COLOR_HASH, 0, Brask::ANIM_EASE_LINEAR,
                                     Brask::ANIM_EASE_LINEAR, true);
}

void EndOfGameDialog::PlayerScoringPanel::AnimatePruvel() {
    if (!leaderAvatar)
        return;
    // Half a second of growth to 1.5, half a second of rest, half a second back. The pulse ends on
    // kAvatarScale, the scale set by BuildLeaderAvatars, so it can be repeated without the avatar
    // drifting in size.
    leaderAvatar->BeginAnimation();
    leaderAvatar->SetScaleXY(1.5f, 1.5f);
    leaderAvatar->AddAnimationKeyframe(0.5f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
    leaderAvatar->AddAnimationDelay(0.5f);
    leaderAvatar->SetScaleXY(kAvatarScale, kAvatarScale);
    leaderAvatar->AddAnimationKeyframe(0.5f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
}

void EndOfGameDialog::PlayerScoringPanel::CreateGlow() {
    ++glows;
    QOR::Component& disc = *scoreHolder;
    if (circle) {
        // Grows to 1.2 and returns to 1.0 in 0.7 seconds each way, 1.4 seconds in all.
        circle->BeginAnimation();
        circle->SetScaleXY(1.2f, 1.2f);
        circle->AddAnimationKeyframe(0.7f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
        circle->SetScaleXY(1.0f, 1.0f);
        circle->AddAnimationKeyframe(0.7f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
    }
    Brask::Ptr<QOR::Particle> flare(new QOR::Particle());
    flare->SetSize(disc.GetWidth(), disc.GetHeight());
    flare->SetPivot(0.5f, 0.5f);
    if (circle) {
        // Finds the circle's middle from its current pivot, so the flare stays centred on it
        // whatever that pivot is; with the pivot at 0.5 both corrections are zero.
        const CIwFVec2 pivot = circle->GetPivot();
        flare->SetPosition(circle->GetX() + (0.5f - pivot.x) * circle->GetWidth(),
                           circle->GetY() + (0.5f - pivot.y) * circle->GetHeight());
    } else {
        flare->SetPosition(GetWidth() / 2, GetHeight() / 2);
    }
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    if (Brask::ResParticleLib* library = resources ? resources->GetParticleLib("GameScene/particles/flare.xml")
                                                   : nullptr)
        flare->AddEffect(library, "flare", 0, 0, -1, -1);
    // Inserted just before the circle among the children, so the flare glows from behind and does
    // not cover the score.
    if (circle)
        AddBefore(Brask::Ptr<QOR::Component>(flare.get()), Brask::Ptr<QOR::Component>(circle.get()));
    else
        Add(Brask::Ptr<QOR::Component>(flare.get()));
}

void EndOfGameDialog::PlayerScoringPanel::HideGains() {
    if (resigned)
        return;
    gainsLabel->BeginAnimation();
    gainsLabel->SetAlpha(0);
    gainsLabel->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    // Ends a count still in progress at its target, so that GetScore no longer returns a number
    // from halfway.
    scoreCounter->SetValNoAnim(scoreCounter->targetValue);
}

int EndOfGameDialog::PlayerScoringPanel::GetScore() const {
    // Ranks resigned players among themselves: order 1 gives -9 and order 3 gives -7, so a higher
    // order ranks higher. A player who is gone counts as order 0, giving -10.
    if (resigned) {
        Player* shown = player.get();
        return (shown ? shown->GetResignedOrder() : 0) - 10;
    }
    return (int)scoreCounter->currentValue;
}

} // namespace VURN
