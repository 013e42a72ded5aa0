/*
 * Assembles a seat's two token banks, worker pool, raise button and faces, and keeps their looks
 * in step with tokens and rules. Construction makes the parts, places them for the screen's shape
 * and then hangs the faces on the sized yellow bank; LayOutForScreen repeats only the placing.
 * Yellow tokens and workers pass through Put and Take methods that afterwards rescale the bank or
 * recompute the faces. Faces and price come from the owner's PlayerImage, and without one both
 * updates leave everything as it is.
 */
#include "VURNTokenBanks.h"

#include "BraskResourceManager.h"
#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPaperInk.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBankTables.h"

#include <cmath>

namespace VURN {

namespace {

constexpr const char* kBluePicture = "GameScene/TokenBlue.png";
constexpr const char* kYellowPicture = "GameScene/TokenYellow.png";
// The population's cost on the raise button's yellow coin is in the paper's
// figure ink; green when a card changed the food it costs.
const CIwColour kChangedCostOnCoin(30, 80, 12, 255);
constexpr const char* kYellowDetailPicture = "GameScene/token_yellow_detail.png";
const CIwColour kWhite(255, 255, 255, 255);
const CIwColour kIdleWorker(241, 115, 10, 255);
// The raise button is a coin 180 x 186 (its face about (90, 93), 88 across
// half): the cost in its left half, the sack in its right, both on the coin.
// The cost once stood at x -72 to 78, right-aligned: half of it ran off
// the coin's left edge.
constexpr float kCostX = 20, kCostY = 43, kCostWidth = 76, kCostHeight = 100;
// The sack begins where the cost's box ends, 20 + 76 = 96, and both are centred at the height of
// the coin's face: 43 + 50 = 55 + 38 = 93.
constexpr float kSackX = 96, kSackY = 55, kSackSize = 76;
// The liner's icon takes the coin's lower part: cost and sack move up.
constexpr float kLinerLift = 30;

Brask::Texture* Picture(const char* name) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return resources ? resources->GetTexture(name, true) : nullptr;
}

// Null for Hidden, which ShowFace handles before it asks for a picture.
const char* FacePicture(TokenBanks::SmileType type) {
    switch (type) {
    case TokenBanks::Happy:
        return "GameScene/smile.png";
    case TokenBanks::Discontent:
        return "GameScene/smile_discontent.png";
    case TokenBanks::Unhappy:
        return "GameScene/smile_bad.png";
    case TokenBanks::Suppressed:
        return "GameScene/smile_suppressed.png";
    default:
        return nullptr;
    }
}

bool IsTallScreen() {
    Game* game = GetVURNGame();
    // Without a game the tall layout is the default.
    return !game || game->GetScreenRatio() >= 0.89f;
}

// A tutorial shows the banks only from its second round on.
bool HiddenForTutorial() {
    GameSession* session = GetVURNGameSession();
    return session && session->ShouldBeTutorial() && session->GetRound() <= 1;
}

} // namespace

// ---- construction ------------------------------------------------------------

TokenBanks::TokenBanks() {
    BuildPool();
    BuildBanks();
    BuildButton();
    // Needs the pool, both banks and the button to exist, since it sizes and places all of them.
    PlaceParts(IsTallScreen());
    // Tested only at construction. LayOutForScreen moves and sizes these four parts but leaves
    // their visibility alone.
    if (HiddenForTutorial()) {
        freeWorkers->SetVisible(false);
        raisePopulationButton->SetVisible(false);
        blueBank->SetVisible(false);
        yellowBank->SetVisible(false);
    }
    // Comes last because the faces are children of the yellow bank and take their places from the
    // size PlaceParts gave it.
    BuildFaces();
}

TokenBanks::~TokenBanks() {
    for (auto& face : faces)
        face = nullptr;
}

void TokenBanks::BuildPool() {
    freeWorkers = new QOR::TokenBank();
    freeWorkers->SetName("FreeWorkers");
    freeWorkers->SetBgType(QOR::Area::BgImage);
    freeWorkers->SetTexture("GameScene/WorkerPool.png");
    // The board look's tint. ChangeTokensVisualMode(false) sets the same values for the pool and
    // both banks, so a change here or in BuildBanks belongs there too.
    freeWorkers->SetBgColor(128, 128, 128, 140);
    Add(Brask::Ptr<QOR::Component>(freeWorkers.get()));
}

void TokenBanks::BuildBanks() {
    blueBank = new BlueTokenBank();
    blueBank->SetName("BlueTokens");
    blueBank->SetBgType(QOR::Area::BgImage);
    blueBank->SetTexture("GameScene/TokenBankBlue.png");
    blueBank->SetBgColor(255, 255, 255, 140);
    Add(Brask::Ptr<QOR::Component>(blueBank.get()));

    yellowBank = new YellowTokenBank();
    yellowBank->SetName("YellowTokens");
    yellowBank->SetBgType(QOR::Area::BgImage);
    yellowBank->SetTexture("GameScene/TokenBankYellow.png");
    yellowBank->SetBgColor(255, 255, 255, 140);
    Add(Brask::Ptr<QOR::Component>(yellowBank.get()));
}

void TokenBanks::BuildButton() {
    raisePopulationButton = new QOR::Area("GameScene/raise_population.png", QOR::Area::BgImage);
    raisePopulationButton->SetName("raise_pop");
    raisePopulationButton->SetPivot(0.5f, 0.5f);
    // The size is the same in both layouts; PlaceParts shrinks the button by scale instead, so the
    // cost and sack constants, given in coin units, hold for both.
    raisePopulationButton->SetSize(180, 186);
    Add(Brask::Ptr<QOR::Component>(raisePopulationButton.get()));

    sackIcon = new QOR::Area("gameScene/sack_yellow_bank.png", QOR::Area::BgImage);
    sackIcon->SetSize(kSackSize, kSackSize);
    raisePopulationButton->Add(Brask::Ptr<QOR::Component>(sackIcon.get()), kSackX, kSackY);

    populationCostLabel =
        new QOR::BMLabel("fonts/myriadNums.fnt", kCostX, kCostY, kCostWidth, kCostHeight, "2", true);
    raisePopulationButton->Add(Brask::Ptr<QOR::Component>(populationCostLabel.get()));
    populationCostLabel->SetPosition(kCostX, kCostY);
    // Dark figures on the yellow coin: light ones faded into it.
    populationCostLabel->SetColor(FiguresOnPaper());
    populationCostLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    populationCostLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    populationCostLabel->SetFontSize2Scale(100);
    // A cost of two figures shrinks to stay on the coin.
    populationCostLabel->SetTextAutoresizing(true);
}

// Tall: the pool at the right, the yellow bank under the blue one; wide:
// one low row, the pool and the button between the banks.
void TokenBanks::PlaceParts(bool tall) {
    if (tall)
        SetSize(1080, 290);
    else
        SetSize(1340, 122);
    if (tall) {
        // The pivot decides what poolHomeX means: here it is the pool's centre, so 150 around 1005
        // reaches from 930 to the widget's right edge at 1080. In the wide layout it is the left
        // edge.
        freeWorkers->SetPivot(0.5f, 0.5f);
        poolHomeX = 1005;
        freeWorkers->SetPosition(1005, 75);
        freeWorkers->SetSize(150, 150);
    } else {
        freeWorkers->SetPivot(0, 0);
        poolHomeX = 705;
        freeWorkers->SetPosition(705, 0);
        freeWorkers->SetSize(80, 80);
    }
    blueHomeX = tall ? 0.0f : 805.0f;
    blueBank->SetPosition(blueHomeX, tall ? 0.0f : 20.0f);
    if (tall)
        blueBank->SetSize(729, 80);
    else
        blueBank->SetSize(547, 60);
    // PlaceParts does not assign yellowHomeX; it keeps its initial 0, so the bank starts at the
    // left edge in both layouts.
    yellowBank->SetPosition(yellowHomeX, tall ? 150 : 20);
    if (tall)
        yellowBank->SetSize(729, 75);
    else
        yellowBank->SetSize(583, 60);
    // This is the button's centre. In the wide row the yellow bank ends at 583, the button, 99
    // wide after scaling, covers about 596 to 694, the pool 705 to 785, and the blue bank starts
    // at 805.
    buttonHomeX = tall ? 830.0f : 645.0f;
    raisePopulationButton->SetPosition(buttonHomeX, tall ? 143.0f : 50.0f);
    const float buttonScale = tall ? 1.0f : 0.55f;
    raisePopulationButton->SetScaleXY(buttonScale, buttonScale);
}

void TokenBanks::BuildFaces() {
    // Made from the right: vector index 0 is the face for i = 7.
    for (int i = kFaces - 1; i >= 0; --i) {
        // Happy only supplies a first picture; the face stays hidden until ShowFace gives it a
        // type.
        Brask::Ptr<QOR::Area> face(new QOR::Area(FacePicture(Happy), QOR::Area::BgImage));
        face->SetName(Brask::String::Format("smile_%d", 1));
        face->SetVisible(false);
        yellowBank->Add(Brask::Ptr<QOR::Component>(face.get()));
        faces[size_t(kFaces - 1 - i)] = face;
    }
    faceRowArea = new QOR::Area(QOR::Area::BgNone);
    faceRowArea->SetVisible(true);
    Add(Brask::Ptr<QOR::Component>(faceRowArea.get()));
    PlaceFaces();
}

// The faces in a row under the yellow bank, by its size.
void TokenBanks::PlaceFaces() {
    const float w = yellowBank->GetWidth(), h = yellowBank->GetHeight();
    // Positions are in the yellow bank's own coordinates, as the faces are its children. The two
    // rightmost leave the even tenths: for a width of 729, i = 5 stands at about 376, i = 6 at 486
    // and i = 7 at 632.
    for (int i = kFaces - 1; i >= 0; --i) {
        QOR::Area& face = *faces[size_t(kFaces - 1 - i)];
        float x = w / 10 * float(i) + 0.016f * w;
        if (i == 6)
            x = 0.667f * w;
        else if (i == 7)
            x = 0.867f * w;
        face.SetPosition(x, 1.05f * h);
        face.SetSize(0.64f * h, 0.64f * h);
    }
    // Unlike the faces, this area is a child of the whole widget, hence the bank's own position in
    // the sum.
    faceRowArea->SetPosition(yellowHomeX, yellowBank->GetY() + h);
    faceRowArea->SetSize(w, 0.8f * h);
}

void TokenBanks::LayOutForScreen() {
    PlaceParts(IsTallScreen());
    PlaceFaces();
    // Tokens are laid out again only after their banks have the new sizes. The casts give the
    // list's elements one common type, without which the loop would not compile.
    for (QOR::TokenBank* bank : {(QOR::TokenBank*)blueBank.get(), (QOR::TokenBank*)yellowBank.get(), freeWorkers.get()})
        bank->RecountPositions();
}

QOR::Area* TokenBanks::GetFace(int index) const {
    return index >= 0 && index < kFaces ? faces[size_t(index)].get() : nullptr;
}

TokenBanks::SmileType TokenBanks::GetFaceType(int index) const {
    // An index out of range reads as Hidden, matching the null that GetFace returns for it.
    return index >= 0 && index < kFaces ? faceTypes[size_t(index)] : Hidden;
}

// ---- contents ----------------------------------------------------------------

void TokenBanks::InitTokens() {
    // Adds to whatever the banks already hold, so a second call would double the set.
    CreateBlueTokens(16);
    CreateYellowTokens(18);
    CreateFreeWorkers(1);
}

void TokenBanks::CreateBlueTokens(int n) {
    for (int i = 0; i < n; ++i)
        blueBank->PutToken(Brask::Ptr<QOR::Token>(new QOR::Token(Picture(kBluePicture))));
}

void TokenBanks::CreateYellowTokens(int n) {
    // Goes through PutYellowToken, so a large n shrinks the bank as it fills; the 18 of InitTokens
    // stay below the limit.
    for (int i = 0; i < n; ++i)
        PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token(Picture(kYellowPicture))));
}

void TokenBanks::CreateFreeWorkers(int n) {
    for (int i = 0; i < n; ++i)
        PutFreeWorker(Brask::Ptr<QOR::Token>(new QOR::Token(Picture(kYellowPicture))));
}

void TokenBanks::PutBlueToken(Brask::Ptr<QOR::Token> token) { blueBank->PutToken(std::move(token)); }

Brask::Ptr<QOR::Token> TokenBanks::TakeBlueToken() { return blueBank->TakeToken(); }

void TokenBanks::PutYellowToken(Brask::Ptr<QOR::Token> token) {
    yellowBank->PutToken(std::move(token));
    CheckYellowBankOverflow();
}

Brask::Ptr<QOR::Token> TokenBanks::TakeYellowToken() {
    Brask::Ptr<QOR::Token> token = yellowBank->TakeToken();
    // Checked after taking as well, so that the bank returns to full scale when the count falls
    // from 21 to 20.
    CheckYellowBankOverflow();
    return token;
}

Brask::Ptr<QOR::Token> TokenBanks::GetLastYellowTokenPtr() const { return yellowBank->GetLastToken(); }

void TokenBanks::PutFreeWorker(Brask::Ptr<QOR::Token> token) {
    // A null token is not put into the pool, but the faces are still refreshed.
    if (token) {
        // Half the pool's height: 75 in the tall layout, 40 in the wide one.
        const float side = freeWorkers->GetHeight() / 2;
        token->SetSize(side, side);
        token->SetPivot(0, 0);
        freeWorkers->PutToken(std::move(token));
    }
    UpdateSmileImages();
}

Brask::Ptr<QOR::Token> TokenBanks::TakeFreeWorker() {
    Brask::Ptr<QOR::Token> token = freeWorkers->TakeToken();
    // The token may carry the idle tint, and UpdateSmileImages recolours only those still in the
    // pool, so it has to be whitened here before it goes elsewhere.
    if (token)
        token->SetColor(kWhite);
    UpdateSmileImages();
    return token;
}

void TokenBanks::CheckYellowBankOverflow() {
    const int n = GetYellowTokensCount();
    // Two tokens share a column and ten columns fit at full scale. With 21 tokens the integer
    // division gives 22 / 2 = 11 columns and a scale of 10 / 11, about 0.91; with 24 it is 10 /
    // 12, about 0.83.
    const float scale = n >= 21 ? 10.0f / float((n + 1) / 2) : 1.0f;
    yellowBank->SetScaleXY(scale, scale);
}

// ---- step tables ---------------------------------------------------------------

int TokenBanks::GetCorruption(int blueLeft) { return TokenBankTables::GetCorruption(blueLeft); }
int TokenBanks::GetConsumption(int yellowLeft) { return TokenBankTables::GetConsumption(yellowLeft); }
int TokenBanks::GetPopulationCost(int yellowLeft) { return TokenBankTables::GetPopulationCost(yellowLeft); }

float TokenBanks::GetConsuptionAsFloat(float yellowLeft) { return TokenBankTables::GetConsumptionAsFloat(yellowLeft); }

float TokenBanks::GetPopulationCostAsFloat(float yellowLeft) {
    return TokenBankTables::GetPopulationCostAsFloat(yellowLeft);
}

// ---- looks ---------------------------------------------------------------------

PlayerImage* TokenBanks::OwnerImage() const {
    // The cast gives null both for a missing owner and for one that is not a Player, so callers
    // have a single case to test.
    Player* owner = dynamic_cast<Player*>(GetOwner());
    return owner ? owner->GetPlayerImage() : nullptr;
}

void TokenBanks::ShowFace(int index, SmileType type) {
    QOR::Area& face = *faces[size_t(index)];
    // Recorded before the early return, so GetFaceType is right for hidden faces too. The index is
    // not checked here; UpdateSmileImages passes 0 to kFaces - 1.
    faceTypes[size_t(index)] = type;
    if (type == Hidden) {
        face.SetVisible(false);
        return;
    }
    face.SetTexture(FacePicture(type));
    face.SetVisible(true);
}

void TokenBanks::UpdateSmileImages() {
    PlayerImage* image = OwnerImage();
    if (!image)
        return;
    const int needed = image->GetSmilesNeededByPopulation();
    // The plain table's demand for the model's yellow bank. Where the image's own figure above is
    // lower, the faces between the two are drawn as Suppressed.
    const int tableNeeded = PlayerImage::GetSmilesNeededByPopulation(image->yellowBank);
    const int happy = image->happyFaces;
    // Counts the tokens in the pool, not the model's workers, which is why PutFreeWorker and
    // TakeFreeWorker end with this update.
    const int workers = GetFreeWorkersCount();
    int idle = 0;
    // With happy 2, needed 4, tableNeeded 5 and one worker, faces 0 and 1 are Happy, 2 is
    // Discontent and uses up the worker, 3 is Unhappy, 4 is Suppressed and 5 to 7 are Hidden.
    for (int k = 0; k < kFaces; ++k) {
        SmileType type = Hidden;
        if (k < happy) {
            type = Happy;
        } else if (k < needed) {
            // A missing face covered by an idle worker only shows discontent.
            type = idle < workers ? Discontent : Unhappy;
            if (type == Discontent)
                ++idle;
        } else if (k < tableNeeded) {
            type = Suppressed;
        }
        ShowFace(k, type);
    }
    const auto& pool = freeWorkers->GetTokens();
    // The first `idle` workers, one for each Discontent face, get the tint; the rest are set to
    // white, which clears marks left by an earlier update.
    for (size_t i = 0; i < pool.size(); ++i)
        pool[i]->SetColor(int(i) < idle ? kIdleWorker : kWhite);
}

void TokenBanks::UpdateRaisePopLabel() {
    PlayerImage* image = OwnerImage();
    if (!image)
        return;
    const int cost = image->GetPopulationIncreasingCost();
    // No price can be shown, so cost and sack disappear; the liner part below still runs.
    if (cost == TokenBankTables::kImpossibleCost) {
        populationCostLabel->SetVisible(false);
        sackIcon->SetVisible(false);
    } else {
        if (Civil::_foodCostPercentage != 0)
            populationCostLabel->SetColor(kChangedCostOnCoin);
        populationCostLabel->SetVisible(true);
        sackIcon->SetVisible(true);
        populationCostLabel->SetText(Brask::String::Format("%d", cost).c_str());
        // Back to the normal places, because an earlier call may have lifted both for the liner.
        populationCostLabel->SetPosition(kCostX, kCostY);
        sackIcon->SetPosition(kSackX, kSackY);
    }
    // Either of the two wonders is enough to show the icon.
    if (!image->HasAWonder("OCEAN_LINER_SERVICE") && !image->HasAWonder("OCEAN_LINER_SERVICE_2")) {
        if (linerIcon)
            linerIcon->SetVisible(false);
        return;
    }
    // The liner's icon takes the lower part of the button.
    populationCostLabel->SetPosition(kCostX, kCostY - kLinerLift);
    // Lifted by 30, the sack stands at 55 - 30 = 25 and the cost at 43 - 30 = 13.
    sackIcon->SetPosition(kSackX, kSackY - kLinerLift);
    // Made on first need and then kept, only hidden when the wonder is gone; until that first time
    // GetLinerIcon returns null.
    if (!linerIcon) {
        linerIcon = new QOR::Area("GameScene/liner.png", QOR::Area::BgImage);
        linerIcon->SetPivot(0, 0);
        linerIcon->SetSize(180, 82);
        raisePopulationButton->Add(Brask::Ptr<QOR::Component>(linerIcon.get()));
    }
    linerIcon->SetVisible(true);
    // Chosen on every call, since linerUsed can change while the icon exists.
    linerIcon->SetTexture(image->linerUsed ? "GameScene/liner_used.png" : "GameScene/liner.png");
    linerIcon->SetPosition(-10, 100);
}

Brask::Texture* TokenBanks::GetYellowTokenTexture(bool detail) {
    return Picture(detail ? kYellowDetailPicture : kYellowPicture);
}

void TokenBanks::ChangeTokensVisualMode(bool detail) {
    Brask::Texture* picture = GetYellowTokenTexture(detail);
    yellowBank->SetTokenTexture(picture);
    for (const auto& token : yellowBank->GetTokens())
        token->SetTexture(picture);
    // The workers are yellow tokens as well, so they change picture together with the bank's.
    for (const auto& token : freeWorkers->GetTokens())
        token->SetTexture(picture);
    // The flag has to be set before RecountPositions, which lays the tokens out for it.
    yellowBank->SetZoomed(detail);
    yellowBank->RecountPositions();
    const uint8_t alpha = detail ? 204 : 140;
    const uint8_t pool = detail ? 255 : 128;
    freeWorkers->SetBgColor(pool, pool, pool, alpha);
    blueBank->SetBgColor(255, 255, 255, alpha);
    yellowBank->SetBgColor(255, 255, 255, alpha);
}

void TokenBanks::SetDialogMode() {
    const float side = yellowBank->GetHeight();
    for (const auto& face : faces) {
        // The centre stays where it was while the pivot moves to it.
        const CIwFVec2 pivot = face->GetPivot();
        const float x = face->GetX() + (0.5f - pivot.x) * face->GetWidth();
        const float y = face->GetY() + (0.5f - pivot.y) * face->GetHeight();
        face->SetPivot(0.5f, 0.5f);
        // The extra 20 is added on every call. A face of 48 at (0, 0) with its pivot there has its
        // centre at (24, 24) and ends up centred at (24, 44). PlaceFaces does not restore the
        // pivot, so LayOutForScreen is not meant to follow.
        face->SetPosition(x, y + 20);
        face->SetSize(side, side);
    }
    yellowBank->GetConsumptionSack()->SetVisible(false);
    yellowBank->GetConsumptionLabel()->SetVisible(false);
}

void TokenBanks::PlaceNoActionIcon() {
    if (!noActionIcon)
        return;
    // The width as drawn. A pool 150 wide at scale 1 asks for an icon of 150 / 1.6 = 93.75, so a
    // picture 125 wide is scaled by 0.75.
    const float poolWidth = freeWorkers->GetWidth() * freeWorkers->GetScaleX();
    // An icon without a picture has no width to scale by.
    const float width = noActionIcon->GetWidth();
    const float scale = width > 0 ? poolWidth / 1.6f / width : 1.0f;
    noActionIcon->SetScaleXY(scale, scale);
    CIwColour colour = noActionIcon->GetColor();
    // Only the alpha changes, so the icon keeps its tint. Set outside the animation, 0 is the
    // starting point from which the fade below rises to 255.
    colour.a = 0;
    noActionIcon->SetColor(colour);
    // Scaling comes first because the position uses it: x lies half the icon's drawn width inside
    // the pool's right edge.
    freeWorkers->Add(noActionIcon, poolWidth - 0.5f * noActionIcon->GetWidth() * noActionIcon->GetScaleX(), 0);
    noActionIcon->BeginAnimation();
    noActionIcon->AddAnimationDelay(0.2f);
    colour.a = 255;
    noActionIcon->SetColor(colour);
    noActionIcon->CommitAnimation(0.3f, Brask::ANIM_EASE_LINEAR);
}

void TokenBanks::RemoveNoActionIcon() {
    if (!noActionIcon)
        return;
    // The fade itself ends at the 0.3 keyframe. The member keeps its pointer, so PlaceNoActionIcon
    // can bring the same icon back later.
    noActionIcon->BeginAnimation();
    CIwColour colour = noActionIcon->GetColor();
    colour.a = 0;
    noActionIcon->SetColor(colour);
    noActionIcon->AddAnimationKeyframe(0.3f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    noActionIcon->SetAnimationAutoRemoveCallback();
    noActionIcon->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

} // namespace VURN
