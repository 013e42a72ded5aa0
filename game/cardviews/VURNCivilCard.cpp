/*
 * Draws a civil card by laying separately built pieces over a picture area. SetByCivil and
 * buildValuePieces make the pieces from the definition; SetSmall and SetBig switch the look by
 * taking all pieces off with RemoveAll and putting the fitting ones back with AddAll, whose order
 * is also the drawing order. Prices and wonder stages depend on the owner, the zoomed player and
 * the card's status, so they are rebuilt during placing rather than kept. The picture is loaded
 * only when the card is first turned from face down, and in full size only once it is drawn large
 * on the screen.
 */
#include "VURNCivilCard.h"

#include "BraskBaseGame.h"
#include "BraskVirtualScreen.h"
#include "QORGame.h"
#include "VURNAreaDecorator.h"
#include "VURNCardFacePieces.h"
#include "VURNCardPictures.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"

#include <cmath>
#include <cstring>

namespace VURN {

// Parts of file names, indexed by age. Users mask the age with 3, which keeps the index within
// these four entries.
const char* const ages[4] = {"A", "1", "2", "3"};
const char* const CivilCard::CLASS_NAME = "CivilCard";

namespace {

// Pieces are built in design units and shrunk by S. Their GetWidth and GetHeight stay unscaled, so
// the placing code multiplies by S, except for areas from MakeActionsArea, which receives S
// itself.
constexpr float S = CivilCard::kPieceScale;
constexpr float kPictureTop = 41.5f;
constexpr float kPictureHeight = 332.0f;
using CardFacePieces::kActionStep;
using CardFacePieces::kBigDigits;
constexpr const char* kCostDigits = "Cards/img/cost_";

// Indexed by the general card type and used inside picture paths: type 3 gives
// "Cards/img/ExtraTechnology_top.png". The order has to follow the type values, and a renamed
// entry needs renamed pictures.
const char* const kKindNames[8] = {"Production", "Urban", "Unit", "ExtraTechnology",
                                   "Wonder",     "Leader", "Government", "Action"};

// Icons of the positions in the game, by position 0 to 18 (null: no icon).
const char* const kPositionIcons[19] = {
    "discard",      "hand_red",      "hand_blue",     "hand_green",   "hand_yellow",  "board_red",   "board_blue",
    "board_green",  "board_yellow",  "row1",          "row2",         "row3",         nullptr,       "board_red_ravaged",
    "board_blue_ravaged", "board_green_ravaged", "board_yellow_ravaged", nullptr, nullptr};
// Runs parallel to kPositionIcons: the same index means the same position, so an entry added to
// one table is needed in the other too.
const char* const kPositionNotes[19] = {
    "note-discard",     "note-red-hand",    "note-blue-hand",   "note-green-hand",  "note-yellow-hand",
    "note-red-table",   "note-blue-table",  "note-green-table", "note-yellow-table", "note-row1",
    "note-row2",        "note-row3",        "note-deck",        "note-red-table-ravaged",
    "note-blue-table-ravaged", "note-green-table-ravaged", "note-yellow-table-ravaged", "note-future-deck",
    "note-vornesk-prize"};

// Compares the text of the names, so the spelling and the case have to match exactly.
bool IsOneOf(const Brask::String& value, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (value == name)
            return true;
    }
    return false;
}

using CardFacePieces::Empty;
using CardFacePieces::Picture;
// A picture `height` high with its own proportions.
Brask::Ptr<QOR::Area> PictureOfHeight(const char* path, float height) {
    Brask::Ptr<QOR::Area> area = Picture(path);
    // The ratio is width to height: a picture with ratio 1.5 asked for at height 66 becomes 99
    // wide.
    area->SetSize(height * area->GetImageRatio(), height);
    return area;
}
// A picture of a value with its number beside it, `w` x `h` in design units;
// `small` is the card's look when the piece is built, which picks the digits.
Brask::Ptr<QOR::Area> ValuePiece(float w, float h, const char* picture, float pw, float ph, int value, float nx,
                                 float ny, bool plus, bool small) {
    Brask::Ptr<QOR::Area> area = Empty(w, h);
    Brask::Ptr<QOR::Area> icon = Picture(picture);
    icon->SetSize(pw, ph);
    area->Add(icon, 0, 0);
    // nx and ny are in the same unscaled units as w and h, because the scale is put on the whole
    // area afterwards.
    AreaDecorator::SetNumber(value, area.get(), nx, ny, kBigDigits, 0.8f, small, plus);
    area->SetScaleXY(S, S);
    return area;
}

using CardFacePieces::Table;

// Zero without a session; effectText passes it on to the text table as it is.
int PlayersCount() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetPlayersCount() : 0;
}

Player* ZoomedPlayer() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetZoomedPlayer() : nullptr;
}

} // namespace

CivilCard::CivilCard(Brask::Ptr<Civil> definition) : civil(definition) {
    // Makes the empty icon area: no icon has been made yet.
    SetPositionInGame(PIG_NONE);
    // Has to exist before SetSmall runs, which resizes it. It is added before the other pieces and
    // RemoveAll leaves it in place, so whatever AddAll brings to the front covers it.
    pictureArea = Empty(kWidth, kPictureHeight);
    AddToFront(pictureArea.get(), 0, kPictureTop);
    // Building comes first and placing second: SetByCivil leaves the card at its big size with the
    // new pieces still unattached, and SetSmall then sets the real size and attaches them.
    SetByCivil();
    SetSmall();
}

CivilCard::~CivilCard() = default;

// Compares addresses, not letters, so it matches a caller that passes CLASS_NAME itself;
// everything else is left to the base class.
bool CivilCard::Is(const char* className) const { return className == CLASS_NAME || MyCard::Is(className); }

Brask::String CivilCard::GetMsgName() const { return civil ? civil->GetMsgName() : Brask::String(); }

Brask::String CivilCard::GetIdentifier() const { return civil ? civil->GetIdentifier() : Brask::String("NO_IDENT"); }

Brask::String CivilCard::GetTitle() const {
    Brask::StringManager* names = Table("civNames");
    // Without the table of names the identifier itself serves as the title, so the card is never
    // left unnamed.
    return names ? names->Msg(civil->GetIdentifier()) : civil->GetIdentifier();
}

const char* CivilCard::kindName() const {
    int kind = int(civil->GetGeneralCivilCardType());
    // A type outside 0 to 7 is drawn with the bands of an action card instead of reading past the
    // table.
    return kind >= 0 && kind < 8 ? kKindNames[kind] : "Action";
}

// The text depends on the number of players as well as on the card, which is why UpdateText exists
// to set it again. Without the table it is empty, and SetByCivil then builds no text label.
Brask::String CivilCard::effectText() const {
    Brask::StringManager* texts = Table("civTexts");
    return texts ? texts->Msg(civil->GetIdentifier(), PlayersCount()) : Brask::String();
}

// Longer effects get a taller box. SetByCivil uses the height for the haze, for the centre of the
// text and, less a margin, for the label, so one value here moves all three.
float CivilCard::effectBoxHeight() const {
    const Brask::String& id = civil->GetIdentifier();
    if (IsOneOf(id, {"ACROPOLIS", "SILK_ROAD", "SUEZ", "EMPIRE_STATE", "ROMAN_ROADS", "FAST_FOOD_CHAINS",
                     "HOLLYWOOD", "INTERNET"}) ||
        civil->GetOriginalIdentifier() == "ST_PETERS_BASILICA")
        return 236.55f;
    if (IsOneOf(id, {"RED_CROSS", "LOUVRE"}))
        return 253.15f;
    if (IsOneOf(id, {"UNITED_NATIONS", "HIMEJI_CASTLE"}))
        return 273.9f;
    return 186.75f;
}

// ---- looks ----------------------------------------------------------------

void CivilCard::SetSmall() {
    // The old pieces come off before the size changes, because AddAll measures its places from the
    // new width and height.
    RemoveAll();
    small = true;
    SetSize(kWidth, kSmallHeight);
    SetBackTexture(Brask::String::Format("Cards/images/age%s_small.png", ages[civil->GetAge() & 3]).c_str());
    if (civil->IsAction()) {
        // The area shrinks by the same share as the picture's visible part, so nothing is
        // distorted: 332 x (1 - 0.2125) = 261.45 here, and 332 x 0.7375 = 244.85 for the other
        // cards. A change to one number needs the other changed with it.
        pictureArea->SetSize(pictureArea->GetWidth(), 261.45f);
        pictureArea->SetImageUVs(0, 1, 0.2125f, 1.0f);
    } else {
        pictureArea->SetSize(pictureArea->GetWidth(), 244.85f);
        pictureArea->SetImageUVs(0, 1, 0, 0.7375f);
    }
    AddAll();
    if (textBlur) {
        textBlur->SetVisible(false);
        textBlur->RemoveFromParent();
    }
}

void CivilCard::SetBig() {
    RemoveAll();
    small = false;
    SetSize(kWidth, kBigHeight);
    pictureArea->SetSize(pictureArea->GetWidth(), kPictureHeight);
    // Undoes the cropping of the small look; otherwise the cut picture would be stretched over the
    // full height.
    pictureArea->ResetImageUVs();
    SetBackTexture(Brask::String::Format("Cards/images/age%s.png", ages[civil->GetAge() & 3]).c_str());
    // Puts back the pieces made earlier. Only the costs, the wonder stages and a leader's portrait
    // are renewed on the way; the other value pieces keep the pictures chosen for the look in
    // which they were built.
    AddAll();
}

// ---- the picture ----------------------------------------------------------

Brask::String CivilCard::GetFilename() const {
    // All leaders share one background; the person is a separate piece, set by LoadLeaderPicture.
    if (civil->IsLeader())
        return "Cards/img/leaders/Leaders_bg.png";
    Brask::String base = civil->GetOriginalIdentifier();
    // A name that is not plain never becomes part of a path.
    if (!CardPictures::IsPlainName(base))
        return Brask::String();
    Brask::String path("Cards/img/civil/");
    if (!fullSizeWanted)
        path.Append("small/");
    path.Append(base);
    // These five stay PNG in full size too. "LOUVRE" gives "small/LOUVRE.png" at first and
    // "LOUVRE.jpg" in full size, while "WARRIORS" ends in ".png" both times.
    const bool keepsPng = IsOneOf(base, {"AGRICULTURE", "BRONZE", "PHILOSOPHY", "RELIGION", "WARRIORS"});
    path.Append(!fullSizeWanted || keepsPng ? ".png" : ".jpg");
    return path;
}

void CivilCard::SetBg() {
    // The flag is set even when no file was found, so a missing picture is not looked up again at
    // each turn of the card. Whoever changes the definition or the wanted size has to clear it
    // first.
    if (pictureLoaded)
        return;
    const Brask::String path = GetFilename();
    pictureArea->SetBgType(QOR::Area::BgImage);
    pictureArea->SetTexture(CardPictures::Exists(path) ? path.c_str() : nullptr);
    pictureLoaded = true;
    LoadLeaderPicture();
}

void CivilCard::LoadLeaderPicture() {
    // A card changed from a leader to something else loses its portrait here.
    if (!civil->IsLeader()) {
        if (pieces.leaderPortrait)
            pieces.leaderPortrait->RemoveFromParent();
        pieces.leaderPortrait = nullptr;
        return;
    }
    if (!pieces.leaderPortrait)
        pieces.leaderPortrait = Empty(0, 0);
    pieces.leaderPortrait->SetBgType(QOR::Area::BgImage);
    const Brask::String base = civil->GetOriginalIdentifier();
    // The two looks use different pictures, so AddAll calls this again after each switch.
    const Brask::String path = small ? "avatars/common/" + base + ".png" : "Cards/img/leaders/" + base + ".png";
    const bool usable = CardPictures::IsPlainName(base) && CardPictures::Exists(path);
    pieces.leaderPortrait->SetTexture(usable ? path.c_str() : nullptr);
}

void CivilCard::SetFacing(Facing value) {
    // Loads before the card turns, so the front has its picture when it appears. A card that stays
    // face down, such as one in a deck, costs no loading.
    if (value != FACE_DOWN)
        SetBg();
    MyCard::SetFacing(value);
}

void CivilCard::DrawContent(DrawParams params) {
    // Tests the card's own height times its own scale: 500 high at scale 1.3 is 650 and passes, at
    // scale 1 it does not. Once fullSizeWanted is set the test fails at its first part, so the
    // switch happens once per card.
    if (!fullSizeWanted && GetFacing() != FACE_DOWN && GetHeight() * GetScaleY() > 600.0f) {
        Brask::BaseGame* game = Brask::GetGame();
        Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
        if (screen) {
            CIwFVec2 centre = GetWorldPosOfCenter2();
            const int x = int(centre.x), y = int(centre.y);
            // Only a card whose centre is on the canvas gets the large picture; one drawn off
            // screen waits until it comes into view.
            if (x > 0 && x < int(screen->canvasWidth) && y > 0 && y < int(screen->canvasHeight)) {
                fullSizeWanted = true;
                // SetBg returns early while this is set, so without clearing it the small picture
                // would stay.
                pictureLoaded = false;
                SetBg();
            }
        }
    }
    MyCard::DrawContent(params);
}

// ---- building the pieces --------------------------------------------------

void CivilCard::ChangeByCivil(Brask::Ptr<Civil> value) {
    civil = value;
    // Cleared so that SetBg loads the new definition's picture instead of keeping the old one. The
    // new pieces are only built here; they appear on the card with the next SetSmall or SetBig.
    pictureLoaded = false;
    SetBg();
    ResetAllComponents();
    SetByCivil();
}

void CivilCard::SetByCivil() {
    const int kind = int(civil->GetGeneralCivilCardType());
    const char* age = ages[civil->GetAge() & 3];
    SetBackTexture(Brask::String::Format("Cards/images/age%s.png", age).c_str());
    SetFrontTexture("Cards/img/nothing.png");
    SetSize(kWidth, kBigHeight);
    const float width = kWidth;

    pieces.topBand = Picture(Brask::String::Format("Cards/img/%s_top.png", kindName()));
    pieces.topBand->SetSize(kWidth, kTopBandHeight);
    // Types 0 to 3, production to special technology, have a plainer top band for the small look;
    // for the others AddAll falls back to the normal band.
    if (kind >= 0 && kind <= 3) {
        pieces.simpleTopBand = Picture(Brask::String::Format("Cards/img/%s_top_simple.png", kindName()));
        pieces.simpleTopBand->SetSize(kWidth, 85.49f);
    }
    pieces.bottomBand = Picture(Brask::String::Format("Cards/img/%s_bottom.png", kindName()));
    pieces.bottomBand->SetSize(kWidth, 53.95f);

    // Every card names itself: the generated pictures carry no titles, not
    // even the wonder whose printed picture once did.
    const float titleWidth = civil->IsGovernment() ? width - 41.5f : width - 20.75f;
    title = new Label(GetTitle().c_str(), 10.375f, 124.5f, Label::STYLE_CARD_TITLE, titleWidth, 124.5f);
    title->SetPivot(0, 0);
    if (civil->IsWonder()) {
        // Black on the wonder's purple read at 3.6 to 4 : 1; on this haze
        // it reads as the effect text does on its own.
        titleBlur = new QOR::Area("Cards/img/blur.png", QOR::Area::Bg9Patch);
        // Light across the whole line, fading only at the card's edges.
        titleBlur->Set9PatchUV(0.33f, 0.66f, 0.33f, 0.66f);
    }

    pieces.ageIcon = PictureOfHeight(Brask::String::Format("Cards/img/age%s.png", age).c_str(), 66);
    pieces.ageIcon->SetPivot(0.5f, 0.5f);
    pieces.ageIcon->SetScaleXY(S, S);
    pieces.ageIcon->SetPosition(width / 2, 30.295f);

    const Brask::String typeIcon = civil->GetTypeIconFilename();
    if (!typeIcon.isEmpty()) {
        pieces.typeIcon = PictureOfHeight(typeIcon.c_str(), 64);
        pieces.typeIcon->SetPivot(0.5f, 0.5f);
        pieces.typeIcon->SetScaleXY(S, S);
        pieces.typeIcon->SetPosition(229.495f, 31.955f);
    }

    const Brask::String effect = effectText();
    if (!effect.isEmpty()) {
        const float u = effectBoxHeight();
        // Puts the lower edge of the box at a fixed height, so a taller box grows upwards. With
        // the usual 186.75 the centre is 360.22 - 93.375 = 266.845, and a wonder's lies 20.75
        // higher to leave room for its stages and costs.
        float y = (civil->IsWonder() && civil->GetAge() == 3 ? 366.445f : 360.22f) - u / 2;
        if (civil->IsWonder())
            y -= 20.75f;
        // Special technologies and wonders get a haze behind the text. Its position also decides
        // where the text goes: placeTextAndCosts reads the y back from it.
        if (kind == 3 || kind == 4) {
            textBlur = new QOR::Area("Cards/img/blur.png", QOR::Area::Bg9Patch);
            textBlur->Set9PatchUV(0, 1, 0.33f, 0.66f);
            textBlur->SetSize(kWidth, u);
            textBlur->SetPivot(0.5f, 0.5f);
            textBlur->SetPosition(width / 2, y);
        }
        // A wonder's text is kept further inside its box: 186.75 - 62.25 = 124.5 high, against 166
        // on other cards.
        text = new Label(effect.c_str(), width / 2, y, Label::STYLE_CARD_TEXT, 238.625f,
                         civil->IsWonder() ? u - 62.25f : u - 20.75f);
        text->SetLinesOffset(16);
    }
    buildValuePieces();
}

void CivilCard::buildValuePieces() {
    const int kind = int(civil->GetGeneralCivilCardType());
    const bool government = civil->IsGovernment();

    // The big symbol of production buildings and units: the value in a large picture.
    if (kind == 0 || kind == 2) {
        int value = 0;
        const char* picture = nullptr;
        float height = 0;
        if (civil->IsUnit()) {
            value = civil->GetStrength();
            picture = small ? "Cards/img/unit_strength_small.png" : "Cards/img/strength.png";
            height = 206;
        } else if (civil->IsFarm()) {
            value = civil->GetFood();
            picture = "Cards/img/Food_icon.png";
            height = 235;
        } else if (civil->IsMine()) {
            value = civil->GetResources();
            picture = "Cards/img/resource.png";
            height = 231;
        }
        pieces.bigSymbol = Empty(200, 200);
        if (picture) {
            Brask::Ptr<QOR::Area> symbol = PictureOfHeight(picture, height);
            symbol->SetPivot(0.5f, 0.5f);
            pieces.bigSymbol->Add(symbol, 100, 100);
        }
        AreaDecorator::SetNumber(value, pieces.bigSymbol.get(), 100, 100, kBigDigits, 1.0f, small, false);
        pieces.bigSymbol->SetPivot(0.5f, 0.5f);
        pieces.bigSymbol->SetScaleXY(S, S);
    }
    // Science is shown when negative too, while culture and resources need a value above zero.
    if (civil->GetScience() != 0)
        pieces.science = ValuePiece(136, 119, small ? "GameScene/science.png" : "Cards/img/science.png", 101, 119,
                                    civil->GetScience(), 101, 59.5f, false, small);
    if (civil->GetCulture() > 0) {
        const float pw = small ? 110.0f : 95.0f;
        pieces.culture = ValuePiece(136, 119, small ? "GameScene/culture.png" : "Cards/img/culture.png", pw,
                                    small ? 110.0f : 110.0f, civil->GetCulture(), pw, 59.5f, false, small);
    }
    if (civil->GetResources() > 0 && kind != 0 && kind != 2)
        pieces.resources = ValuePiece(150, 119, "Cards/img/resource_small.png", 140, 110, civil->GetResources(), 140,
                                      59.5f, true, small);
    int strength = civil->GetStrength();
    if (civil->GetIdentifier() == "DICTATOR") {
        // The strength the last seat with this leader has gathered, else the card's.
        if (GameSession* session = GetVURNGameSession()) {
            // The loop does not stop at a hit, so with several such seats the last one counts.
            for (const Brask::Ptr<Player>& seat : session->GetAllPlayers()) {
                if (seat && seat->GetPlayerImage() && seat->GetPlayerImage()->HasALeader("DICTATOR"))
                    strength = seat->GetDictatorStrength();
            }
        }
    }
    // Asks for the card's printed strength, not the gathered one. The dictator is named
    // separately, so his piece appears even when the printed value is 0.
    if ((civil->GetStrength() >= 1 && !pieces.bigSymbol) || civil->GetIdentifier() == "DICTATOR") {
        pieces.strength = ValuePiece(144, 144, small ? "GameScene/strength.png" : "Cards/img/strength_small.png", 137,
                                     144, strength, 137, 72, false, small);
        pieces.strength->SetPivot(0.5f, 0.5f);
    }
    if (civil->GetSmiles() > 0 || civil->GetUnhappy() > 0) {
        // One piece serves both kinds of faces, with unhappy ones passed as a negative number: 2
        // unhappy give -2. If a card has both, only the unhappy ones are shown.
        const int faces = civil->GetUnhappy() > 0 ? -civil->GetUnhappy() : civil->GetSmiles();
        pieces.faces = AreaDecorator::MakeActionsArea(faces, AreaDecorator::TT_HAPPY_FACES, small, false, S, 0,
                                                      kActionStep);
        pieces.faces->SetPivot(0.5f, 0.5f);
    }
    // Governments show their actions in the pieces built further down, so a card has either these
    // or those and never both.
    if (!government && civil->GetCivilActions() > 0)
        pieces.civilActions = AreaDecorator::MakeActionsArea(civil->GetCivilActions(), AreaDecorator::TT_CIVIL_ACTIONS,
                                                             small, false, S, 0, kActionStep);
    if (!government && civil->GetMilitaryActions() > 0)
        pieces.militaryActions = AreaDecorator::MakeActionsArea(
            civil->GetMilitaryActions(), AreaDecorator::TT_MILITARY_ACTIONS, small, false, S, 0, kActionStep);
    if (civil->GetBlueTokens() > 0) {
        pieces.blueTokens = AreaDecorator::MakeActionsArea(civil->GetBlueTokens(), AreaDecorator::TT_BLUE_TOKENS, small,
                                                           false, S, 0, kActionStep);
        pieces.blueTokens->SetPivot(0.5f, 0.5f);
    }
    if (civil->GetYellowTokens() > 0) {
        pieces.yellowTokens = AreaDecorator::MakeActionsArea(
            civil->GetYellowTokens(), AreaDecorator::TT_YELLOW_TOKENS, small, false, S, 0, kActionStep);
        pieces.yellowTokens->SetPivot(0.5f, 0.5f);
    }
    if (civil->GetExplore() > 0) {
        pieces.colonizationBonus = Picture("Cards/img/colonization_bonus.png");
        pieces.colonizationBonus->SetSize(130, 121);
        AreaDecorator::SetNumber(civil->GetExplore(), pieces.colonizationBonus.get(), 130.0f * 6 / 7, 60.5f,
                                 kBigDigits, 0.8f, small, false);
        pieces.colonizationBonus->SetPivot(0.5f, 0.5f);
        pieces.colonizationBonus->SetScaleXY(S, S);
    }
    if (government && civil->GetCivilActions() > 0)
        pieces.govCivilActions = AreaDecorator::MakeActionsArea(
            civil->GetCivilActions(), AreaDecorator::TT_CIVIL_ACTIONS, small, true, S, 0, kActionStep);
    if (government && civil->GetMilitaryActions() > 0)
        pieces.govMilitaryActions = AreaDecorator::MakeActionsArea(
            civil->GetMilitaryActions(), AreaDecorator::TT_MILITARY_ACTIONS, small, true, S, 0, kActionStep);
    if (civil->IsWonder() && !civil->IsRavagedWonder()) {
        const std::vector<int32_t>& costs = civil->GetWonderCosts();
        const int stages = int(costs.size());
        // One column of 100 per stage and one more for the symbol. Four stages give a width of 500
        // with numbers centred at 50, 150, 250 and 350; the resource symbol, 115 wide, ends at the
        // right edge and starts at 385. UpdateWonderTokens counts on this stages + 1 division.
        pieces.wonderCosts = Empty(float(stages + 1) * 100, 90);
        for (int i = 0; i < stages; ++i)
            AreaDecorator::SetNumber(costs[size_t(i)], pieces.wonderCosts.get(), 50 + 100 * float(i), 45, kCostDigits,
                                     1.0f, small, false);
        const bool food = civil->IsWonderBuiltUsingFood();
        Brask::Ptr<QOR::Area> symbol = Picture(food ? "Cards/img/food.png" : "Cards/img/resource_small.png");
        symbol->SetSize(food ? 83.0f : 115.0f, 90);
        pieces.wonderCosts->Add(symbol, pieces.wonderCosts->GetWidth() - symbol->GetWidth(), 0);
        pieces.wonderCosts->SetPivot(0.5f, 0.5f);
        pieces.wonderCosts->SetScaleXY(S, S);
    }
    if (civil->GetUrbanLimit() > 0) {
        pieces.urbanLimit = Picture(Brask::String::Format("Cards/img/house%d.png", civil->GetUrbanLimit()));
        pieces.urbanLimit->SetSize(80, 66);
        pieces.urbanLimit->SetPivot(0.5f, 0.5f);
        pieces.urbanLimit->SetScaleXY(S, S);
    }
    if (civil->IsBuildable() && civil->GetBuildingCost() > 0)
        UpdateBuildingCostImg();
}

// ---- prices ---------------------------------------------------------------

int CivilCard::techPrice(bool revolution) const {
    const int base = revolution ? civil->GetTechnologyCostRev() : civil->GetTechnologyCost();
    int price = base;
    Player* owner = dynamic_cast<Player*>(GetOwner());
    // The two cases ask by status: the owner's price counts in his hand, the zoomed player's in
    // the card row. Anywhere else, such as in a deck, the printed price stays.
    if (owner && owner->GetPlayerImage() && HasStatus(CSInHand))
        price = owner->GetPlayerImage()->GetTechCost(civil.get(), revolution, false);
    Player* zoomed = ZoomedPlayer();
    if (zoomed && zoomed->GetPlayerImage() && HasStatus(CSInCardRow))
        price = zoomed->GetPlayerImage()->GetTechCost(civil.get(), revolution, false);
    return price;
}

bool CivilCard::raidAgainstZoomedPlayer() const {
    // Only while a raid is resolved against the zoomed player do his urban
    // buildings show their base cost.
    GameSession* session = GetVURNGameSession();
    // Limited to urban buildings; the others keep the owner's price even during a raid.
    if (!session || !civil->IsUrbanBuilding())
        return false;
    return session->IsResolvingRaidAgainst(ZoomedPlayer());
}

int CivilCard::buildingPrice() const {
    const int base = civil->GetBuildingCost();
    Player* owner = dynamic_cast<Player*>(GetOwner());
    // Unlike techPrice, this asks the owner wherever the card lies, not only in his hand. During
    // the raid case the code goes on below and ends at the base cost unless the card is in the
    // card row.
    if (owner && owner->GetPlayerImage() && !raidAgainstZoomedPlayer())
        return owner->GetPlayerImage()->GetBuildingCost(civil.get());
    Player* zoomed = ZoomedPlayer();
    if (zoomed && zoomed->GetPlayerImage() && HasStatus(CSInCardRow))
        return zoomed->GetPlayerImage()->GetBuildingCost(civil.get());
    return base;
}

// Throws both pieces away and builds them again, because the price, the colour and the layout can
// all have changed. It only builds; AddAll places the result, so a call from elsewhere takes the
// costs off until the next placing.
void CivilCard::UpdateTechnologyCostImg() {
    if (pieces.technologyCost)
        pieces.technologyCost->RemoveFromParent();
    if (pieces.revolutionCost)
        pieces.revolutionCost->RemoveFromParent();
    pieces.technologyCost = nullptr;
    pieces.revolutionCost = nullptr;

    const int base = civil->GetTechnologyCost();
    if (base > 0) {
        const int price = techPrice(false);
        shownTechCost = price;
        // A dearer price counts as changed here too, whereas the revolution cost below changes its
        // picture only when it is lower.
        const bool bonus = price != base;
        const char* picture = bonus ? "Cards/img/cards_cost_bonus/science_cost.png" : "Cards/img/science_cost.png";
        const char* digits = bonus ? "Cards/img/cards_cost_bonus/tech_cost_" : "Cards/img/tech_cost_";
        // The small look has one large picture with the number in its middle. The big look puts a
        // science symbol beside it: it starts at 93 and is 86 wide, which fills the area's 179
        // exactly and overlaps the cost picture by 33.
        if (small) {
            pieces.technologyCost = Picture(picture);
            pieces.technologyCost->SetSize(160, 160);
            AreaDecorator::SetNumber(price, pieces.technologyCost.get(), 80, 80, digits, 1.3f, small, false);
        } else {
            pieces.technologyCost = Empty(179, 125);
            Brask::Ptr<QOR::Area> cost = Picture(picture);
            cost->SetSize(126, 126);
            pieces.technologyCost->Add(cost, 0, 0);
            Brask::Ptr<QOR::Area> science = Picture("Cards/img/science_small.png");
            science->SetSize(86, 126);
            pieces.technologyCost->Add(science, 93, 0);
            AreaDecorator::SetNumber(price, pieces.technologyCost.get(), 179.0f / 3, 125.0f / 2, digits, 1.0f, small,
                                     false);
        }
        pieces.technologyCost->SetScaleXY(S, S);
    }
    const int revolutionBase = civil->GetTechnologyCostRev();
    if (revolutionBase > 0) {
        const int price = techPrice(true);
        shownRevolutionCost = price;
        pieces.revolutionCost = Picture(price < revolutionBase ? "Cards/img/cards_cost_bonus/science_cost_rev.png"
                                                               : "Cards/img/science_cost_rev.png");
        // The number sits at half of each side, so the size can change here without moving it off
        // centre.
        const float w = small ? 125.0f : 101.0f, h = small ? 125.0f : 103.0f;
        pieces.revolutionCost->SetSize(w, h);
        AreaDecorator::SetNumber(price, pieces.revolutionCost.get(), w / 2, h / 2, kBigDigits, small ? 0.6f : 0.5f,
                                 small, false);
        pieces.revolutionCost->SetScaleXY(S, S);
    }
}

void CivilCard::UpdateBuildingCostImg() {
    if (pieces.buildingCost)
        pieces.buildingCost->RemoveFromParent();
    pieces.buildingCost = nullptr;
    // The old piece is already gone at this point, so a card that has no building cost ends with
    // none.
    if (!civil->IsBuildable() || civil->GetBuildingCost() <= 0)
        return;
    const int base = civil->GetBuildingCost();
    const int price = buildingPrice();
    shownBuildingCost = price;
    const bool unit = civil->IsUnit();
    // Two choices in one: units have the military picture, and any price other than the base,
    // higher or lower, takes it from the bonus folder.
    const char* picture = price == base
                              ? (unit ? "Cards/img/resource_cost_military.png" : "Cards/img/resource_cost.png")
                              : (unit ? "Cards/img/cards_cost_bonus/resource_cost_military.png"
                                      : "Cards/img/cards_cost_bonus/resource_cost.png");
    pieces.buildingCost = Empty(210, 132);
    Brask::Ptr<QOR::Area> cost = Picture(picture);
    cost->SetSize(130, 130);
    pieces.buildingCost->Add(cost, 0, 0);
    Brask::Ptr<QOR::Area> resource = Picture("Cards/img/resource_small.png");
    resource->SetSize(115, 90);
    resource->SetPivot(0.5f, 0.5f);
    // Placed by its centre: 57.5 is half its width of 115, so its right edge meets the area's edge
    // at 210.
    pieces.buildingCost->Add(resource, 210 - 57.5f, 132.0f / 2 + 10);
    AreaDecorator::SetNumber(price, pieces.buildingCost.get(), cost->GetLeft() + 65, 66, kCostDigits, 1.0f, small,
                             false);
    pieces.buildingCost->SetScaleXY(S, S);
}

// Changes the words only. A card built with an empty effect has no label and stays without one.
void CivilCard::UpdateText() {
    if (text)
        text->SetText(effectText().c_str());
}

// ---- placing the pieces ---------------------------------------------------

void CivilCard::addPiece(const Brask::Ptr<QOR::Area>& piece, float x, float y) {
    if (!piece)
        return;
    // Taken off and added again even if it is already on the card, since adding to the front is
    // what sets the drawing order. A missing piece is skipped, so callers need not check for one.
    piece->RemoveFromParent();
    AddToFront(piece.get(), x, y);
}

void CivilCard::RemoveAll() {
    // Each piece that AddAll can place has to be listed here; one left out would stay on the card
    // after a switch of the look. Being taken off does not destroy a piece: the members still hold
    // it for the next AddAll.
    const Brask::Ptr<QOR::Area>* all[] = {
        &pieces.science,       &pieces.culture,         &pieces.resources,          &pieces.faces,
        &pieces.strength,      &pieces.govCivilActions, &pieces.govMilitaryActions, &pieces.civilActions,
        &pieces.militaryActions, &pieces.blueTokens,    &pieces.yellowTokens,       &pieces.colonizationBonus,
        &pieces.buildingCost,  &pieces.wonderCosts,     &pieces.urbanLimit,         &pieces.leaderPortrait,
        &pieces.topBand,       &pieces.simpleTopBand,   &pieces.bottomBand,         &pieces.technologyCost,
        &pieces.revolutionCost, &pieces.bigSymbol,      &pieces.typeIcon,           &pieces.ageIcon,
        &textBlur,             &titleBlur,              &positionIcon,              &fadeFrame};
    for (const Brask::Ptr<QOR::Area>* piece : all) {
        if (*piece)
            (*piece)->RemoveFromParent();
    }
    if (title)
        title->RemoveFromParent();
    if (text)
        text->RemoveFromParent();
    if (positionNote)
        positionNote->RemoveFromParent();
    if (wonderStages)
        wonderStages->RemoveFromParent();
    // Dropped and not just taken off, as its count of tokens may be out of date when the card is
    // next placed.
    wonderStages = nullptr;
}

void CivilCard::ResetAllComponents() {
    RemoveAll();
    Brask::Ptr<QOR::Area> simpleTop = pieces.simpleTopBand;
    pieces = Pieces();
    pieces.simpleTopBand = simpleTop;
    title = nullptr;
    text = nullptr;
    textBlur = nullptr;
    titleBlur = nullptr;
    // With no icon left, SetPositionInGame builds a new one even when it is given the position the
    // card already has.
    positionIcon = nullptr;
    fadeFrame = nullptr;
}

// Places the pieces from back to front; the numbered steps are the drawing order, so moving one
// changes what covers what. It expects RemoveAll and the new size to have come before.
void CivilCard::AddAll() {
    const float width = GetWidth(), height = GetHeight();
    // 1. Bands.
    addPiece(small && pieces.simpleTopBand ? pieces.simpleTopBand : pieces.topBand, 0, 0);
    if (pieces.bottomBand)
        addPiece(pieces.bottomBand, 0, height - pieces.bottomBand->GetHeight());
    // 2. The leader's portrait.
    if (civil->IsLeader()) {
        if (!pieces.leaderPortrait)
            pieces.leaderPortrait = Empty(0, 0);
        if (small) {
            pieces.leaderPortrait->SetSize(159.36f, 159.36f);
            pieces.leaderPortrait->SetPivot(0.5f, 0.5f);
            // The pivot is the centre: 79.68 is half of 159.36, so the portrait ends 10.375 above
            // the card's foot.
            addPiece(pieces.leaderPortrait, width / 2, height - 79.68f - 10.375f);
        } else {
            pieces.leaderPortrait->SetSize(134.045f, 190.07f);
            pieces.leaderPortrait->SetPivot(0, 0);
            addPiece(pieces.leaderPortrait, width - 134.045f, 0);
        }
        // Skipped until the card has loaded its picture, so placing a face-down card does not load
        // a portrait early.
        if (pictureLoaded)
            LoadLeaderPicture();
    }
    // 3. Age and type icons.
    if (pieces.ageIcon)
        addPiece(pieces.ageIcon, pieces.ageIcon->GetX(), pieces.ageIcon->GetY());
    if (!small && pieces.typeIcon)
        addPiece(pieces.typeIcon, pieces.typeIcon->GetX(), pieces.typeIcon->GetY());
    // 4. Technology and revolution costs.
    UpdateTechnologyCostImg();
    addPiece(pieces.technologyCost, small ? 3.32f : 12.45f, small ? 3.32f : 12.45f);
    addPiece(pieces.revolutionCost, small ? 6.225f : 10.375f, 49.8f);
    // 5. Title.
    if (title) {
        float titleWidth = width - 16.6f;
        if (!small && civil->IsLeader() && pieces.leaderPortrait) {
            const float portrait = pieces.leaderPortrait->GetWidth();
            // The title keeps clear of the portrait on the right; for this one leader it may run
            // over a quarter of the portrait's width.
            titleWidth = civil->IsTossiverno() ? width - portrait * 0.75f : width - portrait;
        }
        title->SetFontSize2Scale(small ? 32 : 28);
        const Brask::String base = civil->GetOriginalIdentifier();
        float x = 8.3f, y = 66.4f;
        if (small && civil->GetIdentifier() == "CONSTITUTIONAL_MONARCHY") {
            titleWidth = width - 66.4f;
            x = 49.8f;
            y = 74.7f;
        } else if (IsOneOf(base, {"FUNDAMENTALISM", "COMMUNISM", "DEMOCRACY", "CONSTITUTIONAL_MONARCHY"})) {
            y = 87.15f;
        } else if (!small && titleBlur) {
            // Under the top band: on it the band's gold rule ran through the
            // title's first line.
            y = kTopBandHeight + 4;
        }
        // The haze is added before the title so that it lies behind it, and it uses the same y, so
        // both move together.
        if (titleBlur) {
            titleBlur->SetVisible(!small);
            if (small)
                titleBlur->RemoveFromParent();
            else {
                titleBlur->SetSize(width, 83);
                addPiece(titleBlur, 0, y);
            }
        }
        title->SetSize(titleWidth, 83);
        title->RemoveFromParent();
        AddToFront(title.get(), x, y);
        // Remembered so that PlaceTitleInSight can fit the title again later without placing all
        // pieces anew.
        titlePlace = {x, y, titleWidth, 83, small ? 32 : 28, y};
        PlaceTitleInSight();
    }
    // 6. Big symbol.
    if (pieces.bigSymbol)
        addPiece(pieces.bigSymbol, width / 2, height - S * pieces.bigSymbol->GetHeight() / 2);
    placeTextAndCosts();
    placeValuePieces();
    placePosition();
}

// In a hand, a card laid over part of this one would cut the title at a
// fixed step and place under it; FitTitle writes it in the part left in
// sight instead (and as the look placed it everywhere else).
void CivilCard::PlaceTitleInSight() {
    if (title && titlePlace.width > 0)
        FitTitle(*title, titlePlace);
}

void CivilCard::placeTextAndCosts() {
    const float width = GetWidth(), height = GetHeight();
    // 7. Effect text: big look only.
    if (!small && text) {
        // These heights count only for cards without a haze; with one, the text takes the haze's
        // centre.
        float t = height * 3 / 5;
        const Brask::String& id = civil->GetIdentifier();
        if (civil->IsAction())
            t = 215.8f;
        if (IsOneOf(id, {"ENDOWMENT_FOR_THE_ARTS_3", "MILITARY_BUILD_UP_3"}))
            t = 232.4f;
        if (civil->IsLeader() || civil->IsSpecTech())
            t = pieces.strength ? 249.0f : 261.45f;
        if (textBlur) {
            textBlur->SetVisible(true);
            addPiece(textBlur, textBlur->GetX(), textBlur->GetY());
        }
        text->SetVisible(true);
        text->RemoveFromParent();
        AddToFront(text.get(), width / 2, textBlur ? textBlur->GetY() : t);
        // Added again to bring the title above the haze and the text that have just been laid over
        // it.
        if (title) {
            title->RemoveFromParent();
            AddToFront(title.get(), title->GetX(), title->GetY());
        }
    } else if (textBlur) {
        textBlur->SetVisible(false);
        textBlur->RemoveFromParent();
    }
    // 17. Building cost, wonder stages and costs: big look only.
    if (!small) {
        // Rebuilt at each placing, since the owner or the zoomed player, and with them the price,
        // may have changed.
        UpdateBuildingCostImg();
        addPiece(pieces.buildingCost, 8.3f, 255.225f);
        UpdateWonderTokens();
        const bool ageThree = civil->GetAge() == 3;
        // The stages sit left of the costs' centre because the costs end in a symbol column that
        // the stages lack. ShowWonderTokens repeats this place, so both have to change together.
        addPiece(wonderStages, width * 2 / 5, height - (ageThree ? 66.4f : 78.85f));
        addPiece(pieces.wonderCosts, width / 2, height - (ageThree ? 62.25f : 74.7f));
    }
    // 18. Urban limit.
    addPiece(pieces.urbanLimit, 239.87f, height - 30.295f);
}

void CivilCard::placeValuePieces() {
    const float width = GetWidth(), height = GetHeight();
    const bool government = civil->IsGovernment();
    auto w = [](const Brask::Ptr<QOR::Area>& a) { return a->GetWidth(); };
    auto h = [](const Brask::Ptr<QOR::Area>& a) { return a->GetHeight(); };
    // 8. Science.
    if (pieces.science)
        addPiece(pieces.science, width - (government ? 66.4f : 14.525f) - S * w(pieces.science),
                 height - 8.3f - S * h(pieces.science));
    // 9. Culture and resources.
    if (pieces.culture)
        addPiece(pieces.culture, 14.525f, height - 8.3f - S * h(pieces.culture));
    if (pieces.resources)
        addPiece(pieces.resources, 14.525f, height - 8.3f - S * h(pieces.resources));
    // 10. Faces.
    if (pieces.faces)
        addPiece(pieces.faces, pieces.strength ? (government ? 186.75f : 195.05f) : width / 2,
                 height - 8.3f - h(pieces.faces) / 2);
    // 11. Strength.
    if (pieces.strength) {
        const bool beside = pieces.faces || pieces.colonizationBonus || pieces.militaryActions || pieces.science;
        addPiece(pieces.strength, beside ? 95.45f : width / 2,
                 height - h(pieces.strength) * pieces.strength->GetScaleY() / 2);
    }
    // 12. Colonization bonus.
    if (pieces.colonizationBonus)
        addPiece(pieces.colonizationBonus, pieces.strength || pieces.faces ? 195.05f : width / 2,
                 height - S * (h(pieces.colonizationBonus) / 2 + 20));
    // 13. Government actions.
    addPiece(pieces.govCivilActions, 46.065f, height - 160.19f);
    addPiece(pieces.govMilitaryActions, 46.065f, height - 110.805f);
    // 14. Military actions.
    if (pieces.militaryActions)
        addPiece(pieces.militaryActions, width - 14.525f - w(pieces.militaryActions),
                 height - 8.3f - h(pieces.militaryActions));
    // 15. Civil actions.
    if (pieces.civilActions) {
        const float cw = w(pieces.civilActions), ch = h(pieces.civilActions);
        if (pieces.militaryActions) {
            // The last third of the civil actions lies under the military ones, which are added
            // again on the next line to end up on top.
            addPiece(pieces.civilActions, pieces.militaryActions->GetLeft() - 2 * cw / 3, height - ch - 8.3f);
            addPiece(pieces.militaryActions, pieces.militaryActions->GetX(), pieces.militaryActions->GetY());
        } else {
            addPiece(pieces.civilActions, 14.525f, height - ch - 8.3f);
            // The civil actions have taken the left corner, where the culture was placed a few
            // steps earlier, so the culture moves to their right.
            if (pieces.culture)
                pieces.culture->SetPosition(pieces.civilActions->GetRight() + 6.225f,
                                            height - 4.15f - S * h(pieces.culture));
        }
    }
    // 16. Blue and yellow tokens.
    if (pieces.blueTokens)
        addPiece(pieces.blueTokens, width / 2, height - h(pieces.blueTokens) / 2 - 8.3f);
    if (pieces.yellowTokens)
        addPiece(pieces.yellowTokens, width / 2, height - h(pieces.yellowTokens) / 2 - 8.3f);
    if (pieces.blueTokens && pieces.yellowTokens) {
        // Each kind is centred when alone; together they would cover each other, so blue goes to
        // the right edge and yellow to the left.
        pieces.blueTokens->SetPosition(width - 14.525f - w(pieces.blueTokens) / 2, pieces.blueTokens->GetY());
        pieces.yellowTokens->SetPosition(w(pieces.yellowTokens) / 2 + 14.525f, pieces.yellowTokens->GetY());
    }
}

void CivilCard::placePosition() {
    const float width = GetWidth(), height = GetHeight();
    // 19. Fade frame.
    if (fadeFrame) {
        if (showFade) {
            fadeFrame->SetSize(width, height);
            addPiece(fadeFrame, 0, 0);
        } else {
            fadeFrame->RemoveFromParent();
            // Dropped completely when the fade is off; the next SetPositionInGame with a framed
            // position makes a new one.
            fadeFrame = nullptr;
        }
    }
    // 20. Position icon and note.
    if (!positionIcon)
        return;
    // Only the small look can do without the icon. The big look goes on and shows it whatever
    // showPosition says.
    if (small && !showPosition) {
        positionIcon->RemoveFromParent();
        return;
    }
    positionIcon->SetPivot(0.5f, 0.5f);
    if (small) {
        positionIcon->SetScaleXY(1, 1);
        addPiece(positionIcon, width * 3 / 4, height * 2 / 3);
        return;
    }
    positionIcon->SetScaleXY(0.9f, 0.9f);
    const float iw = positionIcon->GetScaledWidth(), ih = positionIcon->GetScaledHeight();
    // Hangs below the card's foot. An icon of 140 at scale 0.9 is 126 wide, so its centre is at x
    // 63 and 63 below the foot, and the note starts beside it at x 126.
    addPiece(positionIcon, iw / 2, height + ih / 2);
    if (!positionNote) {
        positionNote = new Label(GetNotePositionInGame().c_str(), 0, 0, Label::STYLE_SMALL_NOTE, width, ih);
        positionNote->SetPivot(0, 0);
        positionNote->SetFontSize2Scale(15);
    }
    positionNote->SetText(GetNotePositionInGame().c_str());
    positionNote->RemoveFromParent();
    // The deck positions have no icon picture, so their note takes the whole width and is centred.
    if (positionInGame == PIG_IN_DECK || positionInGame == PIG_FUTURE_DECK) {
        positionNote->SetSize(width - 8.3f, ih);
        positionNote->SetHAlign(Brask::TextStyle::H_CENTER);
        AddToFront(positionNote.get(), 4.15f, height);
    } else {
        positionNote->SetSize(width - iw - 24.9f, ih);
        positionNote->SetHAlign(Brask::TextStyle::H_LEFT);
        AddToFront(positionNote.get(), iw, height);
    }
}

// ---- position in the game -------------------------------------------------

void CivilCard::SetPositionInGame(PositionInGame value) {
    // The constructor passes this check because no icon exists yet, even if the position is the
    // same.
    if (value == positionInGame && positionIcon)
        return;
    positionInGame = value;
    if (positionIcon) {
        positionIcon->RemoveFromParent();
        positionIcon->SetVisible(false);
    }
    // The new icon is not attached here; placePosition does that at the next placing. The fade
    // frame, in contrast, goes onto the card at once.
    positionIcon = Empty(140, 140);
    const int v = int(value);
    const bool framed = (v >= 0 && v <= 8) || (v >= 13 && v <= 16) || v == 18;
    if (framed) {
        if (!fadeFrame) {
            fadeFrame = Picture("common/frames/beige_middle.png");
            fadeFrame->SetColor(CIwColour(255, 255, 255, 153));
        }
        fadeFrame->SetPosition(0, 0);
        fadeFrame->SetSize(GetWidth(), GetHeight());
        if (showFade) {
            fadeFrame->RemoveFromParent();
            AddToFront(fadeFrame.get(), 0, 0);
        }
    } else if (v >= 9 && v <= 12) {
        if (fadeFrame)
            fadeFrame->RemoveFromParent();
        fadeFrame = nullptr;
    }
    // Positions 12 and 17 have no icon name and keep the empty area, so no null reaches the
    // format. The science prize takes its own picture instead of a name from the table.
    if (framed || (v >= 9 && v <= 11)) {
        const Brask::String path = v == PIG_SCIENCE_PRIZE ? Brask::String("GameScene/vornesk-medal.png")
                                                          : Brask::String::Format("Cards/icons/%s.png", kPositionIcons[v]);
        Brask::Ptr<QOR::Area> icon = Picture(path);
        icon->SetSize(140, 140);
        positionIcon->Add(icon, 0, 0);
    }
}

Brask::String CivilCard::GetNotePositionInGame() const {
    const int v = int(positionInGame);
    // The bounds are those of kPositionNotes with its 19 entries. Without the table of strings the
    // key itself is returned.
    if (v < 0 || v > 18)
        return Brask::String();
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> texts = game ? game->GetStringManager("gameStrings") : nullptr;
    return texts ? texts->Msg(kPositionNotes[v]) : Brask::String(kPositionNotes[v]);
}

// ---- wonder stages --------------------------------------------------------

void CivilCard::PutBlueToken(Brask::Ptr<QOR::Token> token) {
    if (!civil->IsWonder()) {
        MyCard::PutBlueToken(token);
        return;
    }
    // The token is hidden because a wonder shows its tokens as filled stages, not as separate
    // pieces.
    if (token)
        token->SetVisible(false);
    blueTokens.push_back(token);
    // Only builds the new stages; they become visible through ShowWonderTokens or the next placing
    // in the big look.
    UpdateWonderTokens();
}

void CivilCard::UpdateWonderTokens() {
    if (wonderStages)
        wonderStages->RemoveFromParent();
    wonderStages = nullptr;
    const int stages = civil->GetNumOfPhases();
    Player* owner = dynamic_cast<Player*>(GetOwner());
    if (!owner || !owner->GetPlayerImage() || stages <= 0)
        return;
    // Stages are drawn for the wonder its owner is building; the one named here shows them at
    // other times as well.
    if (owner->GetPlayerImage()->wonderUnderConstruction != civil.get() && civil->GetIdentifier() != "LOUVRE")
        return;
    wonderStages = AreaDecorator::MakeWonderPhasesArea(stages, GetBlueTokensCount(), 40);
    if (pieces.wonderCosts) {
        // Makes one stage as wide as one cost column, so they line up. Four stages give costs of
        // 500 x S, or 100 x S a column; a stages area 160 wide has 40 a stage and is scaled by 2.5
        // x S.
        const float perStage = pieces.wonderCosts->GetWidth() * pieces.wonderCosts->GetScaleX() / float(stages + 1);
        const float scale = perStage / (wonderStages->GetWidth() / float(stages));
        wonderStages->SetScaleXY(scale, scale);
    }
}

void CivilCard::ShowWonderTokens(bool show) {
    if (!show) {
        if (wonderStages)
            wonderStages->RemoveFromParent();
        wonderStages = nullptr;
        return;
    }
    // Works in either look, while a normal placing shows the stages on the big card only. After it
    // the pointer is null if the card has no stages to show, hence the check.
    UpdateWonderTokens();
    if (wonderStages)
        addPiece(wonderStages, GetWidth() * 2 / 5, GetHeight() - (civil->GetAge() == 3 ? 66.4f : 78.85f));
}

// ---- tooltip --------------------------------------------------------------

Brask::String CivilCard::GetTooltip() {
    Brask::StringManager* tips = Table("tooltips");
    if (!tips)
        return Brask::String();
    const Brask::String picture = "<img src='" + civil->GetTypeIconFilename() + "' h='f'/>";
    Brask::String tooltip;
    // Set for wonders, leaders and action cards, whose effect text is appended below; the
    // technologies make do with their type line.
    bool effectLine = false;
    switch (civil->GetGeneralCivilCardType()) {
    case CivilConsts::GCT_PRODUCTION:
        tooltip = tips->Msg("tooltip_card_tech_prod", int(civil->GetTechType()), picture);
        break;
    case CivilConsts::GCT_URBAN:
        // The table counts variants from 0 within each group, so the type is shifted: an urban
        // type of 2 and a unit type of 7 each give variant 0. New types inserted before them would
        // need new offsets.
        tooltip = tips->Msg("tooltip_card_tech_urban", int(civil->GetTechType()) - 2, picture);
        break;
    case CivilConsts::GCT_UNIT:
        tooltip = tips->Msg("tooltip_card_tech_unit", int(civil->GetTechType()) - 7, picture);
        break;
    case CivilConsts::GCT_SPECIAL_TECH:
        tooltip = tips->Msg("tooltip_card_tech_spec", int(civil->GetSpecTechType()), picture);
        break;
    case CivilConsts::GCT_WONDER:
        tooltip = tips->Msg("tooltip_card_wonder");
        effectLine = true;
        break;
    case CivilConsts::GCT_LEADER:
        tooltip = tips->Msg("tooltip_card_leader");
        effectLine = true;
        break;
    case CivilConsts::GCT_GOVERNMENT: tooltip = tips->Msg("tooltip_card_tech_gov"); break;
    case CivilConsts::GCT_ACTION:
        tooltip = tips->Msg("tooltip_card_action");
        effectLine = true;
        break;
    default: break;
    }
    if (effectLine) {
        const Brask::String effect = effectText();
        // An empty effect is not appended, so the tooltip then ends after its type line.
        if (!effect.isEmpty())
            AppendEffect(tooltip, effect);
    }
    return tooltip;
}

} // namespace VURN
