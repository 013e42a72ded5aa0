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
#include <cmath>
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
// The score disc's light face, as a share of its radius: its dark rim
// takes the rest, and no text may reach onto it.
constexpr float kDiscFace = 0.85f;
// The rows of the disc the score and the line under it take, as shares
// of its radius from its centre (negative: above it).
constexpr float kScoreTop = -0.69f, kScoreBottom = 0.17f;
constexpr float kLineTop = 0.16f, kLineBottom = 0.55f;
// The resignation's lines, about the centre.
constexpr float kResignedHeight = 100;

// The width of a disc of radius `radius` at `dy` from its centre.
float ChordWidth(float radius, float dy) { return 2 * std::sqrt(std::max(0.0f, radius * radius - dy * dy)); }

bool IsFlipped(const Brask::String& id) {
    return std::any_of(std::begin(EndOfGameDialog::PlayerScoringPanel::LEADERS_TO_FLIP),
                       std::end(EndOfGameDialog::PlayerScoringPanel::LEADERS_TO_FLIP),
                       [&](const char* flipped) { return id == flipped; });
}

// Keeps the centre in place while the pivot becomes the middle.
void PivotToCentre(QOR::Component& c) {
    const CIwFVec2 pivot = c.GetPivot();
    c.SetPosition(c.GetX() + (0.5f - pivot.x) * c.GetWidth(), c.GetY() + (0.5f - pivot.y) * c.GetHeight());
    c.SetPivot(0.5f, 0.5f);
}

} // namespace

EndOfGameDialog::PlayerScoringPanel::PlayerScoringPanel(Player* shown) : player(shown) {
    resigned = shown && shown->resigned;
    GameSession* session = GetVURNGameSession();
    seat = session && shown ? session->GetOriginPlayerIndex(shown) : -1;
    if (!LoadFromPsd(kPicture))
        IwTrace(GAME, ("Scoring panel: '%s' not loaded, the panel shows without its picture", kPicture));
    ShowLayers(shown ? (int)shown->GetLeadersOnceInPlay().size() : 0);
    BuildWonderStrip();
    BuildNamePlate();
    BuildLeaderAvatars();
    BuildOwnAvatar();
    // The leaders' pictures fan out leftwards under the score disc: the
    // disc and its score are drawn over them, never covered by them.
    if (circle)
        MoveChildToIndex(circle.get(), int(GetChildren().size()));
    BuildScoreTexts();
}

EndOfGameDialog::PlayerScoringPanel::~PlayerScoringPanel() = default;

float EndOfGameDialog::PlayerScoringPanel::LeaderOffset(int index, int count) {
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
    if (count == 0 || !area)
        return;
    std::vector<Brask::Ptr<CivilCard>> wonders = area->GetFinishedWonders();
    if (image->HasUnfinishedWonder() && area->GetUnfinishedWonder())
        wonders.push_back(area->GetUnfinishedWonder());
    for (size_t i = 0; i < wonders.size(); ++i) {
        Brask::Ptr<BuildingImageArea> picture(new BuildingImageArea());
        picture->UpdateImagesByCard(wonders[i].get());
        wonderStrip->Add(Brask::Ptr<QOR::Component>(picture.get()), slot * float(i), 0);
    }
    const float scale = std::min(kWonderWidth * float(count), kWonderRow) / wonderStrip->GetWidth();
    wonderStrip->SetScaleXY(scale, scale);
}

void EndOfGameDialog::PlayerScoringPanel::BuildNamePlate() {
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
// leader shows their own picture there (the empty picture without one).
void EndOfGameDialog::PlayerScoringPanel::BuildLeaderAvatars() {
    std::vector<Civil*> leaders;
    if (player)
        leaders = player->GetLeadersOnceInPlay();
    const int count = leaders.empty() ? 1 : (int)leaders.size();
    for (int i = 0; i < count; ++i) {
        const Brask::String id = leaders.empty() || !leaders[(size_t)i] ? Brask::String()
                                                                         : leaders[(size_t)i]->GetOriginalIdentifier();
        Brask::Ptr<Avatar> avatar(new Avatar());
        // A player who never had a leader shows their own picture there.
        const bool own = leaders.empty() && player && Avatar::IsOwnPicture(player->GetAvatar());
        avatar->SetAvatarFile(own ? player->GetAvatar() : Avatar::GetAvatarFileForLeader(id));
        if (player)
            avatar->SetAvatarColor(player->GetPlayerColor());
        avatar->SetVisibleName(false);
        avatar->SetSmall();
        avatar->SetScaleXY(kAvatarScale, kAvatarScale);
        avatar->SetPivot(0.5f, 0.5f);
        const float offset = LeaderOffset(leaders.empty() ? 3 : i, leaders.empty() ? 4 : count);
        Add(Brask::Ptr<QOR::Component>(avatar.get()), offset + avatar->GetWidth() * kAvatarScale / 2,
            30 + avatar->GetHeight() * kAvatarScale / 2);
        if (id == kLeaderBonusId)
            leaderAvatar = avatar;
        if (!id.isEmpty() && IsFlipped(id))
            avatar->FlipImage();
        avatars.push_back(avatar);
    }
}

// Leaders in the leaders' place: the player's own picture stands right of
// the name plate, its frame filling the ribbon's height.
void EndOfGameDialog::PlayerScoringPanel::BuildOwnAvatar() {
    if (!player || player->GetLeadersOnceInPlay().empty() || !Avatar::IsOwnPicture(player->GetAvatar()))
        return;
    ownAvatar = new Avatar();
    ownAvatar->SetAvatarFile(player->GetAvatar());
    ownAvatar->SetAvatarColor(player->GetPlayerColor());
    ownAvatar->SetVisibleName(false);
    ownAvatar->SetSmall();
    // The frame (64, 7, 157 x 158 of the small layout) centred at the point.
    ownAvatar->SetPivot((64 + 157 / 2.0f) / Avatar::kSmallWidth, (7 + 158 / 2.0f) / Avatar::kSmallHeight);
    ownAvatar->SetScaleXY(kOwnAvatarScale, kOwnAvatarScale);
    Add(Brask::Ptr<QOR::Component>(ownAvatar.get()), kOwnAvatarX, kOwnAvatarY);
}

void EndOfGameDialog::PlayerScoringPanel::BuildScoreTexts() {
    scoreHolder = circle ? static_cast<QOR::Component*>(circle.get()) : this;
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    // On the disc the score and the line under it (a gain, the place) keep
    // within its light face: the place's line, as wide as the disc's
    // middle, ran onto its rim ("1. Platz").
    const float radius = circle ? circle->GetWidth() / 2 : 116;
    const float face = radius * kDiscFace;
    const float lineWidth = ChordWidth(face, kLineBottom * radius);
    scoreCounter = new QOR::AnimNumLabel(kScoreFont, radius - 77, radius + kScoreTop * radius, 154,
                                         (kScoreBottom - kScoreTop) * radius, 100, false,
                                         image ? image->culturePoints : 0, QOR::AnimNumLabel::STYLE_PLAIN);
    scoreCounter->SetColor(kInk[0], kInk[1], kInk[2], kInk[3]);
    scoreCounter->SetHAlign(Brask::TextStyle::H_CENTER);
    scoreCounter->SetVAlign(Brask::TextStyle::V_MIDDLE);
    scoreCounter->SetFontSize2Scale(64);
    scoreCounter->SetTextAutoresizing(true);
    scoreHolder->Add(Brask::Ptr<QOR::Component>(scoreCounter.get()));

    gainsLabel = new QOR::BMLabel(kScoreFont, radius - lineWidth / 2, radius + kLineTop * radius, lineWidth,
                                  (kLineBottom - kLineTop) * radius, "", true);
    gainsLabel->SetColor(kInk[0], kInk[1], kInk[2], kInk[3]);
    gainsLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    gainsLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    gainsLabel->SetMultiline(Brask::TextStyle::Multiline(2));
    gainsLabel->SetFontSize2Scale(42);
    gainsLabel->SetTextAutoresizing(true);
    scoreHolder->Add(Brask::Ptr<QOR::Component>(gainsLabel.get()));

    if (!resigned) {
        gainsLabel->SetAlpha(0);
        return;
    }
    scoreCounter->SetVisible(false);
    const float resignedWidth = ChordWidth(face, kResignedHeight / 2);
    gainsLabel->SetPosition(radius - resignedWidth / 2, gainsLabel->GetY());
    gainsLabel->SetSize(resignedWidth, kResignedHeight);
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
    scoreCounter->delay = delaySeconds * 1000;
    scoreCounter->targetValue += points;
    scoreCounter->MarkForUpdate();
    gainsLabel->RemoveAnimation(nullptr);
    gainsLabel->SetAlpha(0);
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
    scoreCounter->SetValNoAnim(scoreCounter->targetValue);
}

void EndOfGameDialog::PlayerScoringPanel::ShowPlace(int place) {
    if (resigned)
        return;
    gainsLabel->RemoveAnimation(nullptr);
    gainsLabel->SetText(GameText("label-final-place", place), Brask::TEXT_MODE_PLAIN);
    gainsLabel->SetAlpha(255);
}

int EndOfGameDialog::PlayerScoringPanel::GetScore() const {
    if (resigned) {
        Player* shown = player.get();
        return (shown ? shown->GetResignedOrder() : 0) - 10;
    }
    return (int)scoreCounter->currentValue;
}

} // namespace VURN
