/*
 * Composes the face of a military card from its definition in two forms, and supplies its title,
 * rules text and tooltip. SetByMilitary creates the pieces, AddAll puts them on the front, and
 * SetBig and SetSmall tie the two together: take the pieces off, rebuild if the form changes, set
 * size and textures, then place. The pieces share one struct, and the `small` flag decides both
 * how some are built and where they go. RemoveAll has to run before a rebuild, because the build
 * steps overwrite pointers to pieces that may still hang on the card.
 */
#include "VURNMilitaryCard.h"

#include "QORGame.h"
#include "VURNAreaDecorator.h"
#include "VURNCardFacePieces.h"
#include "VURNCardPictures.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNTacticToken.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

// Is compares this pointer and not the characters, so callers should pass ClassName() rather than
// a literal of their own with the same spelling.
static const char* const kMilitaryCardClassName = "MilitaryCard";

namespace {

using CardFacePieces::kActionStep;
using CardFacePieces::kBigDigits;
constexpr const char* kMilitaryPictures = "Cards/img/military/";
// Distance between unit icons in design units; at the layout scale 0.415 it becomes 51.46.
constexpr float kUnitStep = 124;

// Type names by type 0 to 7, as the face pictures name them.
const char* const kTypeNames[8] = {"Event", "Event", "Defence", "Tactics", "Aggression", "War", "Pact", "Aggression"};

using CardFacePieces::Empty;
using CardFacePieces::Picture;

void Centre(QOR::Area* area) { area->SetPivot(0.5f, 0.5f); }

using CardFacePieces::Table;

// Copies the key list and searches it linearly, which suits an occasional lookup for a text but
// not a call per frame.
bool TableHas(const Brask::StringManager& table, const Brask::String& key) {
    const std::vector<Brask::String> keys = table.GetKeysList();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Identifiers join picture paths only as upper-case keys.
bool IsCardKey(const Brask::String& id) {
    if (id.isEmpty())
        return false;
    // A single lower-case letter, dot, slash or space rejects the whole identifier, so an accepted
    // one adds exactly one plain file name to the folder.
    for (const char* c = id.c_str(); *c; ++c) {
        if (!((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_'))
            return false;
    }
    return true;
}

void Detach(const Brask::Ptr<QOR::Area>& area) {
    if (area)
        area->RemoveFromParent();
}

} // namespace

// Leaves `small` true and the layout scale at 1; the first SetByMilitary brings in the real scale.
MilitaryCard::MilitaryCard() = default;

// `small` starts as true, so SetBig sees a change of form here and builds the face. SetFacing runs
// before there is a picture piece, so its LoadPicture returns at once, and the later one is held
// back by the face-down state. With a null definition no face is built.
MilitaryCard::MilitaryCard(Military* definition) : military(definition) {
    SetStatus(CSInDeck);
    SetFacing(FACE_DOWN);
    SetBig();
}

MilitaryCard::~MilitaryCard() {
    RemoveAll();
    tacticTokens.clear();
}

const char* MilitaryCard::ClassName() { return kMilitaryCardClassName; }
const char* MilitaryCard::GetQORClassName() const { return kMilitaryCardClassName; }

// Pointer identity decides for this class; other names are passed up to MyCard.
bool MilitaryCard::Is(const char* className) const {
    return className == kMilitaryCardClassName || MyCard::Is(className);
}

Brask::String MilitaryCard::GetMsgName() const { return military ? military->GetMsgName() : Brask::String(); }

Brask::String MilitaryCard::GetIdentifier() const {
    return military ? military->GetIdentifier() : Brask::String("NO_IDENT");
}

// 99 lies outside the age range 0 to 3, so a card without definition fails range tests such as the
// one in ageMark.
int MilitaryCard::GetAge() const { return military ? military->GetAge() : 99; }

// Age 2 gives "2" and age 0 gives "A". An age outside 0 to 3, including the 99 of an empty card,
// also falls back to "A", so the picture paths built from it stay well formed.
Brask::String MilitaryCard::ageMark() const {
    static const char* const kMarks[4] = {"A", "1", "2", "3"};
    const int age = GetAge();
    return age >= 0 && age <= 3 ? kMarks[age] : "A";
}

// The number is checked against the table's eight entries before indexing; -1 stands for a card
// without definition and yields the empty name.
Brask::String MilitaryCard::GetType() const {
    const int type = military ? int(military->GetType()) : -1;
    return type >= 0 && type < 8 ? kTypeNames[type] : "";
}

// Joins folder, type name and suffix: a war with "_top.png" gives
// "Cards/img/military/War_top.png".
Brask::String MilitaryCard::typePicture(const char* suffix) const { return kMilitaryPictures + GetType() + suffix; }

bool MilitaryCard::HasTitle() const { return !military || !military->IsBonus(); }

// The old pieces go before the definition changes. The explicit SetByMilitary is needed for a card
// already big, since SetBig then only places; a small card is built a second time when SetBig
// switches the form. A null value leaves the card with an empty face.
void MilitaryCard::ChangeByMilitary(Brask::Ptr<Military> value) {
    ResetAllComponents();
    military = value;
    SetByMilitary();
    SetBig();
}

// ---- the picture ----------------------------------------------------------

void MilitaryCard::SetFacing(Facing value) {
    // The base class must store the facing first, because LoadPicture asks GetFacing.
    MyCard::SetFacing(value);
    LoadPicture();
}

void MilitaryCard::LoadPicture() {
    // Bonus cards have no picture piece and end here. Turning the card face down also ends here,
    // so a picture that was already loaded stays in place.
    if (!pieces.picture || GetFacing() == FACE_DOWN || !military)
        return;
    pieces.picture->SetBgType(QOR::Area::BgImage);
    const Brask::String& id = military->GetIdentifier();
    if (!IsCardKey(id)) {
        IwTraceChannel("GAME", "military card without picture: identifier is no card key");
        // The cast selects the overload that takes a texture; a bare nullptr would fit the path
        // overload as well.
        pieces.picture->SetTexture((Brask::Texture*)nullptr);
        return;
    }
    const Brask::String path = kMilitaryPictures + id + ".png";
    // The path is handed on only when the picture exists; otherwise the texture is cleared, so no
    // picture of an earlier definition remains.
    pieces.picture->SetTexture(CardPictures::Exists(path) ? path.c_str() : nullptr);
}

// ---- building the face ----------------------------------------------------

void MilitaryCard::SetByMilitary() {
    if (!military)
        return;
    // Sets the member and the local together; the build and placing steps below read the member,
    // so it has to be set before them.
    const float k = layoutScale = kLayoutScale;
    SetBackTexture(("Cards/images/ageMil" + ageMark() + ".png").c_str());
    SetFrontTexture("Cards/img/nothing.png");
    // Gives the big size, 269.75 x 397.57, whichever form is being built. The build steps measure
    // against it, so it must precede them, and SetSmall shortens the card afterwards.
    SetSize(650 * k, 958 * k);
    // A bonus card carries its design in the front texture and gets two value areas, with no
    // illustration, frames or title. Later steps therefore have to accept these pieces as null.
    if (military->IsBonus()) {
        buildBonusCard();
    } else {
        pieces.picture = Empty(650 * k, 409 * k);
        pieces.picture->SetPosition(0, 5);
        LoadPicture();
        buildFrames();
        buildTitle();
    }
    buildAgeIcon();
    if (military->IsTactic())
        buildTactic();
    if (military->IsColony())
        buildTerritory();
    // A cost of 0 creates no piece, so a free aggression or war shows no action row.
    if ((military->IsAggression() || military->IsWar()) && military->GetPlayCost() >= 1) {
        pieces.actionCost = AreaDecorator::MakeActionsArea(military->GetPlayCost(), AreaDecorator::TT_MILITARY_ACTIONS,
                                                           small, false, k, 0, kActionStep);
        pieces.actionCost->SetScaleXY(11.0f / 15, 11.0f / 15);
        pieces.actionCost->SetPosition(100 * k, 15 * k);
    }
    buildText();
}

// Each table row points at the member it fills, so one loop builds both areas. The heights given
// here are provisional: AddAll puts the areas at a quarter and three quarters of the big card, or
// at thirds of the small one.
void MilitaryCard::buildBonusCard() {
    const float k = layoutScale;
    SetFrontPath(typePicture("_back.png"));
    SetFrontTexture(GetFrontPath().c_str());
    struct Bonus {
        Brask::Ptr<QOR::Area>* area;
        float y;
        const char* icon;
        float iconWidth;
        int value;
    } bonuses[] = {
        {&pieces.defenceBonus, 233, "Cards/img/strength_small.png", 171, military->GetDefenceValue()},
        {&pieces.colonizationBonus, 720, "Cards/img/colonization_bonus.png", 193, military->GetSecondBonusValue()},
    };
    for (const Bonus& b : bonuses) {
        Brask::Ptr<QOR::Area> area = Empty(270 * k, 220 * k);
        Centre(area.get());
        area->SetPosition(270 * k, b.y * k);
        Brask::Ptr<QOR::Area> icon = Picture(b.icon);
        Centre(icon.get());
        icon->SetSize(b.iconWidth * k, 180 * k);
        // Icon and number share the area at one third and two thirds of its width: 37.35 and 74.7
        // of 112.05.
        area->Add(icon, area->GetWidth() / 3, area->GetHeight() / 2);
        AreaDecorator::SetNumber(b.value, area.get(), 2 * area->GetWidth() / 3, area->GetHeight() / 2, kBigDigits,
                                 0.7f, false, false);
        *b.area = area;
    }
}

// Only virtual definitions are tinted. Both buildFrames and setBottomFrame call this, so the
// colour also holds for a bottom frame created later; null is accepted.
void MilitaryCard::tintSpecial(QOR::Area* frame) const {
    if (frame && military->IsVirtual())
        frame->SetColor(CIwColour(246, 150, 151, 255));
}

void MilitaryCard::buildFrames() {
    const float k = layoutScale;
    // Events and territories of age 1 and up have their own top picture; those of age 0 use the
    // plain "_top.png" like the other types.
    const bool laterEvent = (military->IsEvent() || military->IsColony()) && military->GetAge() >= 1;
    pieces.topFrame = Picture(typePicture(laterEvent ? "_I_II_top.png" : "_top.png"));
    pieces.topFrame->SetSize(650 * k, 108 * k);
    pieces.bottomFrame = Picture(typePicture("_bottom.png"));
    pieces.bottomFrame->SetSize(650 * k, 670 * k);
    tintSpecial(pieces.topFrame.get());
    tintSpecial(pieces.bottomFrame.get());
}

// Size, font step and height are set again by placeTitle for the current form, so changes meant to
// be seen belong there.
void MilitaryCard::buildTitle() {
    const float k = layoutScale;
    title = new QOR::BMLabel("#merri", GetWidth() / 2, 468 * k, 527 * k, 94 * k, GetTitle().c_str(), true);
    title->SetPivot(0.5f, 0.5f);
    title->SetHAlign(Brask::TextStyle::H_CENTER);
    title->SetVAlign(Brask::TextStyle::V_MIDDLE);
    title->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    title->SetColor(0, 0, 0, 255);
    title->SetTextAutoresizing(true);
    title->SetFontSize2Scale(int(70 * k));
    title->SetTextAutoresizing(false);
}

void MilitaryCard::buildAgeIcon() {
    const float k = layoutScale;
    pieces.ageIcon = Picture("Cards/img/age" + ageMark() + ".png");
    // Sized in design units by the picture's ratio and then scaled by k, so the icon appears about
    // 22 high. AddAll reads its position back from the piece, which works in both forms because
    // the width is the same.
    pieces.ageIcon->SetSize(53 * pieces.ageIcon->GetImageRatio(), 53);
    pieces.ageIcon->SetScaleXY(k, k);
    Centre(pieces.ageIcon.get());
    pieces.ageIcon->SetPosition(GetWidth() / 2, 52 * k);
}

void MilitaryCard::buildTactic() {
    const float k = layoutScale;
    const int infantry = military->GetTacticInfantry(), cavalry = military->GetTacticCavalery(),
              artillery = military->GetTacticArtillery();
    const int total = infantry + cavalry + artillery;
    Brask::Ptr<QOR::Area> area = Empty(480 * k, 150 * k);
    Centre(area.get());
    area->SetPosition(GetWidth() / 2, 660 * k);
    // The three calls form one continuous row: each starts after the units already counted. With 2
    // infantry and 1 cavalry, infantry takes places 0 and 1, cavalry place 2, and artillery with
    // count 0 adds nothing.
    AddTacticsRequirement(area.get(), infantry, 0, total, "Cards/img/Infantry_icon.png", kUnitStep, k);
    AddTacticsRequirement(area.get(), cavalry, infantry, total, "Cards/img/Cavalry_icon.png", kUnitStep, k);
    AddTacticsRequirement(area.get(), artillery, infantry + cavalry, total, "Cards/img/Artilery_icon.png", kUnitStep,
                          k);
    pieces.tacticRequirement = area;

    const int second = military->GetTacticValue2();
    // Cleared first because a change of form rebuilds into the same struct, and a value of 0
    // creates nothing that would replace an older piece.
    pieces.secondStrength = nullptr;
    if (second >= 1) {
        pieces.secondStrength = Picture("Cards/img/military/strength_small.png");
        pieces.secondStrength->SetSize(140 * k, 146 * k);
        AreaDecorator::SetNumber(second, pieces.secondStrength.get(), 70 * k, 73 * k, kBigDigits, 0.4f, small,
                                 false);
    } else if (second < 0) {
        // A negative value stands for a bonus shown as a picture, without number.
        pieces.secondStrength = Picture("Cards/img/hussars_gui_plus123.png");
        pieces.secondStrength->SetSize(145 * k, 206 * k);
    }
    if (pieces.secondStrength) {
        Centre(pieces.secondStrength.get());
        pieces.secondStrength->SetPosition(450 * k, 855 * k);
    }
    const int strength = military->GetTacticValue1();
    pieces.mainStrength = nullptr;
    if (strength >= 1) {
        // The picture depends on the form, one reason why a change of form needs a rebuild and not
        // just a new placing.
        pieces.mainStrength = Picture(small ? "Cards/img/unit_strength_small.png" : "Cards/img/strength.png");
        pieces.mainStrength->SetSize(196 * k, 206 * k);
        Centre(pieces.mainStrength.get());
        pieces.mainStrength->SetPosition(GetWidth() / 2, 855 * k);
        AreaDecorator::SetNumber(strength, pieces.mainStrength.get(), 98 * k, 103 * k, kBigDigits, 0.5f, small,
                                 false);
    }
}

void MilitaryCard::AddTacticsRequirement(QOR::Area* area, int count, int first, int total, const char* icon,
                                         float step, float scale) {
    if (!area || count < 1)
        return;
    const float w = area->GetWidth(), h = area->GetHeight();
    // Starts half a step before the row's left end, so places 1 to `total` lie symmetrically about
    // the middle. With total 3, width 199.2 and a scaled step of 51.46, the centres fall at 48.14,
    // 99.6 and 151.06.
    const float x0 = w / 2 - float(total + 1) * step * scale / 2;
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<QOR::Area> unit = Picture(icon);
        Centre(unit.get());
        unit->SetSize(unit->GetImageRatio() * h, h);
        area->Add(unit, x0 + float(first + 1 + i) * step * scale, h / 2);
    }
}

void MilitaryCard::buildTerritory() {
    struct Instant {
        int value;
        const char* icon;
        bool asCards;
    } const instants[] = {
        {military->GetInstantCulture(), "culture.png", false},
        {military->GetInstantScience(), "science.png", false},
        {military->GetInstantFood(), "food.png", false},
        {military->GetInstantResources(), "resource_small.png", false},
        {military->GetInstantPopulation(), "raise_population.png", false},
        {military->GetInstantMilitaryCards(), "military_card.png", true},
    };
    // Each replaces the one before: the last gain of this order is shown.
    for (const Instant& gain : instants) {
        // Zero and negative gains are skipped and do not displace an earlier one: culture 3 with
        // food 2 and nothing else ends as food 2.
        if (gain.value >= 1)
            CreateInstantColonyCenter(gain.icon, gain.value, gain.asCards);
    }
    buildPermanentBonus();
}

void MilitaryCard::CreateInstantColonyCenter(const char* icon, int count, bool asCards) {
    const float k = layoutScale;
    Brask::Ptr<QOR::Area> area = Empty(540 * k, 140 * k);
    Centre(area.get());
    const float w = area->GetWidth(), h = area->GetHeight();
    if (asCards) {
        for (int i = 1; i <= count; ++i) {
            Brask::Ptr<QOR::Area> card = Picture("Cards/img/military_card.png");
            card->SetSize(85 * k, 121 * k);
            Centre(card.get());
            // Centres the cards 90 design units apart: two cards lie 45 left and 45 right of the
            // middle. Each is 85 wide, so six take 535 of the area's 540 units and a seventh would
            // run over the edges.
            area->Add(card, w / 2 - float(count + 1) * 45 * k + float(i) * 90 * k, h / 2);
        }
    } else {
        Brask::Ptr<QOR::Area> picture = Picture(Brask::String("Cards/img/") + icon);
        picture->SetSize(110 * k * picture->GetImageRatio(), 110 * k);
        Centre(picture.get());
        const float iw = picture->GetWidth();
        area->Add(picture, w / 2 - iw / 2, h / 2);
        // The number's centre lies half an icon width right of the middle, or a full one from 10
        // up, so that two digits clear the icon.
        AreaDecorator::SetNumber(count, area.get(), count >= 10 ? w / 2 + iw : w / 2 + iw / 2, h / 2, kBigDigits,
                                 0.4f, false, false);
    }
    pieces.instantBonus = area;
}

// Shares one strip among the lasting gains of a territory. A token row that stands alone is
// centred; when blue tokens meet yellow ones or actions, the blue row goes to the right edge and
// the others start at the left.
void MilitaryCard::buildPermanentBonus() {
    const float k = layoutScale;
    Brask::Ptr<QOR::Area> area = Empty(510 * k, 88 * k);
    Centre(area.get());
    area->SetPosition(GetWidth() / 2, GetHeight() - area->GetHeight() / 2 - 20 * k);
    const float w = area->GetWidth(), h = area->GetHeight();
    auto row = [&](int count, AreaDecorator::TokenType kind) {
        return AreaDecorator::MakeActionsArea(count, kind, false, false, k, 0, kActionStep);
    };
    auto centred = [&](const Brask::Ptr<QOR::Area>& piece) {
        Centre(piece.get());
        area->Add(piece, w / 2, h / 2);
    };
    // Tokens are tested against 0 so that losses are drawn too, while actions, strength and faces
    // appear only from 1 up.
    const int yellow = military->GetYellowTokens(), blue = military->GetBlueTokens();
    const int civil = military->GetCivilActions(), militaryActions = military->GetMilitaryActions();
    // Records that the left edge is taken; the blue branch reads it, so that branch has to come
    // after the yellow and action ones.
    bool leftUsed = false;
    if (yellow != 0) {
        Brask::Ptr<QOR::Area> tokens = row(yellow, AreaDecorator::TT_YELLOW_TOKENS);
        if (blue != 0) {
            area->Add(tokens, 0, 0);
            leftUsed = true;
        } else {
            centred(tokens);
        }
    }
    if (civil + militaryActions >= 1) {
        // Stays 0 without civil actions, so a lone military row begins at the left edge.
        float x = 0;
        if (civil >= 1) {
            Brask::Ptr<QOR::Area> civilRow = row(civil, AreaDecorator::TT_CIVIL_ACTIONS);
            area->Add(civilRow, 0, 0);
            x = civilRow->GetWidth() * kActionStep;
        }
        if (militaryActions >= 1)
            area->Add(row(militaryActions, AreaDecorator::TT_MILITARY_ACTIONS), x, 0);
        leftUsed = true;
    }
    if (blue != 0) {
        // A negative count shows a loss.
        Brask::Ptr<QOR::Area> tokens = row(blue, AreaDecorator::TT_BLUE_TOKENS);
        if (leftUsed)
            area->Add(tokens, w - tokens->GetWidth(), 0);
        else
            centred(tokens);
    }
    if (military->GetStrength() >= 1) {
        Brask::Ptr<QOR::Area> icon = Picture("Cards/img/strength_small.png");
        icon->SetSize(136 * k, 136 * k);
        AreaDecorator::SetNumber(military->GetStrength(), icon.get(), icon->GetWidth() * 0.75f, icon->GetHeight() / 2,
                                 kBigDigits, 0.4f, false, false);
        centred(icon);
    }
    if (military->GetSmiles() >= 1)
        centred(row(military->GetSmiles(), AreaDecorator::TT_HAPPY_FACES));
    pieces.permanentBonus = area;
}

// Built in both forms, so SetExtraText and UpdateText find a label even while the small form keeps
// it off the card.
void MilitaryCard::buildText() {
    const float k = layoutScale;
    text = new Label(GetText().c_str(), GetWidth() / 2, GetHeight() - 247 * k, Label::STYLE_CARD_TEXT, 540 * k,
                     330 * k);
    text->SetLinesOffset(17);
}

// ---- laying the face out --------------------------------------------------

void MilitaryCard::RemoveAll() {
    // Holds addresses of the members, so absent pieces are simply null and Detach passes over
    // them. A new piece must be listed here, or it stays on the card through a change of form.
    // Tactic tokens are not part of this list.
    const Brask::Ptr<QOR::Area>* all[] = {
        &pieces.picture,       &pieces.topFrame,          &pieces.bottomFrame,  &pieces.ageIcon,
        &pieces.defenceBonus,  &pieces.colonizationBonus, &pieces.tacticRequirement, &pieces.mainStrength,
        &pieces.secondStrength, &pieces.instantBonus,     &pieces.permanentBonus, &pieces.actionCost,
        &pieces.leaderMark,    &pactOverlay,              &positionShade,       &positionIcons};
    for (const Brask::Ptr<QOR::Area>* piece : all)
        Detach(*piece);
    if (title)
        title->RemoveFromParent();
    if (text)
        text->RemoveFromParent();
    if (positionNoteLabel)
        positionNoteLabel->RemoveFromParent();
}

// Detaching comes first: once the pointers are dropped, this class could no longer reach the
// pieces to take them off. The extra text and the tactic tokens are kept.
void MilitaryCard::ResetAllComponents() {
    RemoveAll();
    pieces = Pieces();
    title = nullptr;
    text = nullptr;
    pactOverlay = nullptr;
    positionShade = nullptr;
}

// Later pieces lie over earlier ones, so the order matters: illustration, frames, title and icons,
// values, then pact overlay, shade and leader mark. It reads the card's current size, which the
// caller must have set for the form.
void MilitaryCard::AddAll() {
    if (!military)
        return;
    const float k = layoutScale, W = GetWidth(), H = GetHeight();
    auto add = [this](const Brask::Ptr<QOR::Area>& piece, float x, float y) {
        if (!piece)
            return;
        // Taking the piece off first lets the same piece be placed again without being added
        // twice.
        piece->RemoveFromParent();
        AddToFront(piece.get(), x, y);
    };
    // The helper accepts a null piece, but its arguments are evaluated before it can check, hence
    // the tests at calls that read the piece's own position or height.
    if (pieces.picture)
        add(pieces.picture, pieces.picture->GetX(), pieces.picture->GetY());
    add(pieces.topFrame, 0, 0);
    if (pieces.bottomFrame)
        add(pieces.bottomFrame, 0, H - pieces.bottomFrame->GetHeight());
    add(pieces.defenceBonus, W / 2, small ? H / 3 : H / 4);
    add(pieces.colonizationBonus, W / 2, small ? 2 * H / 3 : 3 * H / 4);
    placeTitle();
    if (pieces.ageIcon)
        add(pieces.ageIcon, pieces.ageIcon->GetX(), pieces.ageIcon->GetY());
    if (pieces.actionCost)
        add(pieces.actionCost, pieces.actionCost->GetX(), pieces.actionCost->GetY());
    placeStrengths();
    // The small form merely skips these and does not take them off, so it relies on an earlier
    // RemoveAll.
    if (!small) {
        add(pieces.instantBonus, W / 2, H - 268 * k);
        if (pieces.permanentBonus)
            add(pieces.permanentBonus, W / 2, H - pieces.permanentBonus->GetHeight() / 2 - 20 * k);
        if (text) {
            text->RemoveFromParent();
            AddToFront(text.get(), W / 2, H - 247 * k);
        }
    }
    // On a small tactic the unit icons take the title's room: they stand at design height 511,
    // close to the title's 547. In the big form they stand at 666, well below the title.
    if (pieces.tacticRequirement) {
        if (small && title)
            title->RemoveFromParent();
        add(pieces.tacticRequirement, W / 2, H - (small ? 235 : 292) * k);
    }
    if (pactOverlay)
        add(pactOverlay, pactOverlay->GetX(), pactOverlay->GetY());
    placePositionShade();
    placeLeaderMark();
}

void MilitaryCard::placeTitle() {
    if (!title)
        return;
    const float k = layoutScale, W = GetWidth();
    title->RemoveFromParent();
    if (small) {
        title->SetSize(550 * k, 260 * k);
        title->SetFontSize2Scale(int(70 * k));
        AddToFront(title.get(), W / 2, 547 * k);
    } else {
        // A pact's title is 120 design units narrower, leaving 60 more on each side, towards the
        // edges where the side marks go.
        title->SetSize((military->IsPact() ? 440 : 560) * k, 120 * k);
        title->SetFontSize2Scale(int(60 * k));
        AddToFront(title.get(), W / 2, 462 * k);
    }
    title->SetTextAutoresizing(true);
    const float width = title->GetWidth();
    // Keeps the place as left edge, height, width and font step, so the title can be fitted again
    // later without a new layout. The step is cut to a whole number: 29 in the small form, 24 in
    // the big one. The last value is the top frame's height plus 8, or 0 without a frame.
    titlePlace = {W / 2 - width / 2, title->GetY(), width, title->GetHeight(), int((small ? 70 : 60) * k),
                  pieces.topFrame ? pieces.topFrame->GetHeight() + 8 : 0};
    PlaceTitleInSight();
}

// Does nothing before placeTitle has stored a place with a positive width.
void MilitaryCard::PlaceTitleInSight() {
    if (title && titlePlace.width > 0)
        FitTitle(*title, titlePlace);
}

void MilitaryCard::placeStrengths() {
    // The centre stands at design height 646 of 746 in the small form and 846 of 958 in the big
    // one.
    const float y = GetHeight() - (small ? 100 : 112) * layoutScale, scale = small ? 0.8f : 1.0f;
    auto add = [&](const Brask::Ptr<QOR::Area>& piece, float x) {
        if (!piece)
            return;
        // Set on each placing and not multiplied, so repeated layouts do not shrink the piece
        // further.
        piece->SetScaleXY(scale, scale);
        piece->RemoveFromParent();
        AddToFront(piece.get(), x, y);
    };
    const float second = 450 * layoutScale, main = GetWidth() / 2;
    // The picture for a negative second value lies over the main strength.
    if (military->GetTacticValue2() < 0) {
        add(pieces.mainStrength, main);
        add(pieces.secondStrength, second);
    } else {
        add(pieces.secondStrength, second);
        add(pieces.mainStrength, main);
    }
}

// Makes a new picture on each call, so the previous one must have been detached by RemoveAll.
// Changing the flag alone shows nothing until the next layout.
void MilitaryCard::placeLeaderMark() {
    if (!leaderMarkShown)
        return;
    pieces.leaderMark = Picture("avatars/common/VORPELIUS.png");
    pieces.leaderMark->SetSize(pieces.leaderMark->GetImageRatio() * 128, 128);
    // Fits the portrait to 0.7 of the card's width, about 188.8. The lower bound of 1 avoids a
    // division by zero when the picture reports no width.
    const float scale = 0.7f * GetWidth() / std::max(pieces.leaderMark->GetWidth(), 1.0f);
    pieces.leaderMark->SetScaleXY(scale, scale);
    AddToFront(pieces.leaderMark.get());
    pieces.leaderMark->CenterX();
    pieces.leaderMark->CenterY();
}

// Needs a definition, which both callers check. On a bonus card the suffix selects the whole front
// texture and the height has no effect.
void MilitaryCard::setBottomFrame(const char* suffix, float height) {
    const float k = layoutScale;
    if (military->IsBonus()) {
        SetFrontPath(typePicture(suffix));
        SetFrontTexture(GetFrontPath().c_str());
        return;
    }
    // The frame can be absent, for instance when SetMilitary replaced a bonus definition without a
    // rebuild; an empty area is then filled with texture, size and tint.
    if (!pieces.bottomFrame)
        pieces.bottomFrame = Empty(0, 0);
    pieces.bottomFrame->SetBgType(QOR::Area::BgImage);
    pieces.bottomFrame->SetTexture(typePicture(suffix).c_str());
    pieces.bottomFrame->SetSize(650 * k, height * k);
    tintSpecial(pieces.bottomFrame.get());
}

void MilitaryCard::SetSmall() {
    if (!military)
        return;
    RemoveAll();
    if (!small) {
        small = true;
        SetByMilitary();
    }
    const float k = layoutScale;
    // Has to follow SetByMilitary, which sets the full height, and precede AddAll, which places
    // pieces by the card's height. The small card is 269.75 x 309.59.
    SetSize(650 * k, 746 * k);
    SetBackTexture(("Cards/images/ageMil" + ageMark() + "_small.png").c_str());
    setBottomFrame("_bottom_small.png", 370);
    AddAll();
    if (text)
        text->RemoveFromParent();
}

// Calling it on a big card builds nothing new but lays the face out again, which also brings in a
// changed leader mark.
void MilitaryCard::SetBig() {
    if (!military)
        return;
    RemoveAll();
    if (small) {
        small = false;
        SetByMilitary();
    }
    const float k = layoutScale;
    SetBackTexture(("Cards/images/ageMil" + ageMark() + ".png").c_str());
    SetSize(650 * k, 958 * k);
    setBottomFrame(military->IsBonus() ? "_back.png" : "_bottom.png", 670);
    AddAll();
}

// ---- texts ----------------------------------------------------------------

Brask::String MilitaryCard::GetTitle() const {
    if (!military)
        return Brask::String();
    Brask::StringManager* names = Table("milNames");
    // Without the name table the raw identifier serves as title, so the card is still
    // recognisable.
    return names ? names->Msg(military->GetIdentifier()) : military->GetIdentifier();
}

Brask::String MilitaryCard::GetText() const {
    if (!extraText.isEmpty())
        return extraText;
    Brask::StringManager* texts = Table("milTexts");
    if (!military || !texts)
        return Brask::String();
    GameSession* session = GetVURNGameSession();
    // Four players are assumed when no session is running.
    const int players = session ? session->GetPlayersCount() : 4;
    Brask::String key = military->GetIdentifier();
    // The table is asked first, so a card without its own "_DIGITAL" entry keeps the ordinary
    // text.
    if (session && session->AreEventsResolvedBeforePlayerTurn() && TableHas(*texts, key + "_DIGITAL"))
        key = key + "_DIGITAL";
    return texts->Msg(key, players);
}

// The parameter is a copy, so darkening the colours leaves the caller's string as it was. After
// the override is emptied, UpdateText is the call that puts the rules text back on the label.
void MilitaryCard::SetExtraText(Brask::String value) {
    Player::DarkenPlayerColors(value);
    extraText = value;
    if (text)
        text->SetText(extraText.c_str());
}

void MilitaryCard::UpdateText() {
    if (text)
        text->SetText(GetText().c_str());
}

Brask::String MilitaryCard::GetTooltip() const {
    Brask::StringManager* tips = Table("tooltips");
    if (!tips || !military)
        return Brask::String();
    const char* key = nullptr;
    bool effectLine = false;
    switch (military->GetType()) {
    case Military::MCT_EVENT:
        key = "tooltip_card_event";
        effectLine = true;
        break;
    case Military::MCT_COLONY:
        key = "tooltip_card_territory";
        break;
    case Military::MCT_BONUS:
        // Returns directly because this text takes two numbers, the age and its double: age 2
        // passes 2 and 4.
        return tips->Msg("tooltip_card_bonus", GetAge(), 2 * GetAge());
    case Military::MCT_TACTIC:
        key = "tooltip_card_tactics";
        break;
    case Military::MCT_AGGRESSION:
        key = "tooltip_card_aggression";
        effectLine = true;
        break;
    case Military::MCT_WAR:
        key = "tooltip_card_war";
        effectLine = true;
        break;
    case Military::MCT_PACT:
        key = "tooltip_card_pact";
        effectLine = true;
        break;
    case Military::MCT_VIRTUAL: {
        const Brask::String& id = military->GetIdentifier();
        // Three identifiers have a tooltip of their own and get no effect line; other special
        // cards are described as an event, followed by their rules text.
        key = id == "DEMARIONS_CONQUEST"    ? "tooltip_card_spec_demarion"
              : id == "NOLVENNES_EXPANSION" ? "tooltip_card_spec_nolvenne"
              : id == "VITRAMOND_OLYMPIC"   ? "tooltip_card_spec_vitramond"
                                            : nullptr;
        if (!key) {
            key = "tooltip_card_event";
            effectLine = true;
        }
        break;
    }
    default:
        return Brask::String();
    }
    Brask::String tooltip = tips->Msg(key);
    // Uses GetText, so an extra text set on the card appears in the tooltip as well.
    if (effectLine)
        AppendEffect(tooltip, GetText());
    return tooltip;
}

} // namespace VURN
