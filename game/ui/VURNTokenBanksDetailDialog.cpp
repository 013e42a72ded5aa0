/*
 * Builds an enlarged view of a player's blue and yellow banks once, in the constructor, and
 * afterwards refreshes just the parts that depend on the player. The banks are built first because
 * the faces, captions, steps and sections take their places from the banks' positions and sizes.
 * Show reads the session's zoomed player through its PlayerImage and hands that to FillTokens,
 * ShadeSteps and ShowFaces, which change the tokens, the visible shades, the figures' colours and
 * the face pictures. The amounts themselves come from static TokenBanks functions at fixed token
 * counts, so they are written once and do not depend on the player.
 */
#include "VURNTokenBanksDetailDialog.h"

#include "BraskResourceManager.h"
#include "QORToken.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPaperInk.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <string>

namespace VURN {

const char* const TokenBanksDetailDialog::CLASS_NAME = "TokenBanksDetailDialog";

namespace {

constexpr const char* kBlueBankPicture = "GameScene/TokenBankBlue.png";
constexpr const char* kYellowBankPicture = "GameScene/TokenBankYellow.png";
constexpr const char* kBlueToken = "GameScene/TokenBlue.png";
constexpr const char* kYellowToken = "GameScene/token_yellow_detail.png";
constexpr const char* kCorruptionPicture = "GameScene/corruption.png";
constexpr const char* kSackPicture = "gameScene/sack_yellow_bank.png";
constexpr const char* kRaisePicture = "GameScene/raise_population.png";
constexpr const char* kNumbersFont = "fonts/myriadNums.fnt";
constexpr const char* kSmile = "GameScene/smile.png";
constexpr const char* kSmileDiscontent = "GameScene/smile_discontent.png";
constexpr const char* kSmileBad = "GameScene/smile_bad.png";
constexpr const char* kSmileSuppressed = "GameScene/smile_suppressed.png";
constexpr const char* kSmileOutline = "GameScene/smile_outline.png";
// Left edge of both banks and both bands; the captions stand in the strip to its left.
constexpr float kBankX = 360;
// Show and Hide share this time, so the darkening goes as fast as it came.
constexpr float kDarkeningSeconds = 0.4f;

// The figures of a step not in force: lighter than the paper's ink, yet
// 4.5 : 1 on the step's shade. The shade covers the step's pictures and
// lies under its figures: over them it left them at 1.7 : 1, and a player
// could not read what the next steps cost.
CIwColour DimmedFigures() { return CIwColour(0x44, 0x3A, 0x30, 255); }

Brask::Texture* TokenBanksDetailDialogPicture(const char* name) {
    // Without a resource manager the result is null, and Refill passes it on to the token as it
    // is.
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return resources ? resources->GetTexture(name, true) : nullptr;
}

Brask::Ptr<QOR::Area> Image(const char* picture) {
    return Brask::Ptr<QOR::Area>(new QOR::Area(picture, QOR::Area::BgImage));
}

// A picture `width` wide, its height in the picture's aspect.
void SizeToWidth(QOR::Area& area, float width) {
    // A 120 x 80 picture sized to 60 becomes 60 x 40. A width of zero cannot be divided by, so
    // such a picture becomes a square.
    const float w = area.GetWidth();
    area.SetSize(width, w > 0 ? area.GetHeight() * width / w : width);
}

// The colour given here is a starting value: ShadeSteps recolours these figures on each Show.
Brask::Ptr<QOR::BMLabel> Number(int value, const CIwColour& colour, Brask::TextStyle::HorizontalAlign align,
                                int fontScale) {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(kNumbersFont, std::to_string(value).c_str(), false));
    label->SetColor(colour);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(align);
    label->SetFontSize2Scale(fontScale);
    return label;
}

Brask::Ptr<QOR::Area> Shade(const CIwColour& colour, float width, float height) {
    Brask::Ptr<QOR::Area> shade(new QOR::Area(colour.r, colour.g, colour.b, colour.a));
    shade->SetSize(width, height);
    return shade;
}

// The bank's tokens replaced by `count` new ones of the picture.
void Refill(QOR::TokenBank& bank, int count, const char* picture) {
    bank.DeleteTokens(bank.GetTokenCount());
    // A count of zero or below leaves the bank empty, as the loop then does not run.
    for (int i = 0; i < count; ++i)
        bank.PutToken(Brask::Ptr<QOR::Token>(new QOR::Token(TokenBanksDetailDialogPicture(picture))));
}

} // namespace

TokenBanksDetailDialog::TokenBanksDetailDialog() {
    SetSize(1760, 1000);
    SetDrawLayer(7);
    SetAnimLayer(7);
    ChangeCloseButtonImageToX();
    SetClosedWithEsc(true);
    // Has to precede the other Build calls: each of them reads blueBank or yellowBank, and both
    // are null until this one has run.
    BuildBanks();
    BuildFaces();
    BuildCaptions();
    BuildCorruptionSteps();
    BuildSections();
}

TokenBanksDetailDialog::~TokenBanksDetailDialog() = default;

bool TokenBanksDetailDialog::Is(const char* className) const {
    // The first test compares addresses, not characters, so it matches the CLASS_NAME pointer
    // itself; other pointers are left to the base class.
    return className == CLASS_NAME || Dialog::Is(className);
}

// Each pale band ends exactly where its bank begins: 80 + 160 = 240 for the blue one, 430 + 280 =
// 710 for the yellow one. The corruption steps and the sections are laid over these bands at the
// same y of 80 and 430, so a band that moves has to take its cells along.
void TokenBanksDetailDialog::BuildBanks() {
    blueBand = Image(kBlueBankPicture);
    blueBand->SetPosition(kBankX, 80);
    blueBand->SetSize(1314, 160);
    blueBand->SetAlpha(63);
    AddBefore(blueBand, minimizeButton);

    blueBank = new TokenBanks::BlueTokenBank();
    blueBank->SetBgType(QOR::Area::BgImage);
    blueBank->SetTexture(kBlueBankPicture);
    blueBank->SetSize(1314, 147);
    blueBank->SetBgColor(255, 255, 255, 204);
    // The dialog writes these amounts itself, larger, in BuildCorruptionSteps; the same holds for
    // the yellow bank's consumption and BuildSections.
    blueBank->SetCorruptionVisible(false);
    Add(blueBank, kBankX, 240);

    yellowBand = Image(kYellowBankPicture);
    yellowBand->SetSize(1155, 280);
    yellowBand->SetAlpha(63);
    Add(yellowBand, kBankX, 430);

    yellowBank = new TokenBanks::YellowTokenBank();
    yellowBank->SetBgType(QOR::Area::BgImage);
    yellowBank->SetTexture(kYellowBankPicture);
    yellowBank->SetSize(1155, 119);
    yellowBank->SetBgColor(255, 255, 255, 204);
    yellowBank->SetConsumptionVisible(false);
    yellowBank->SetZoomedMode(true);
    Add(yellowBank, kBankX, 710);
}

void TokenBanksDetailDialog::BuildFaces() {
    const float bank = yellowBank->GetWidth();
    // Made from the rightmost place down: list entry 0 is place 7.
    for (int place = kFaces - 1; place >= 0; --place) {
        // Places are a tenth of the bank apart, with a small shift that differs for even and odd
        // ones. With a bank 1155 wide, place 0 is at about 27 and place 5 at about 586. Places 6
        // and 7 leave this grid and stand wider apart, at about 770 and 1001.
        float x = bank * float(place) / 10 + (place % 2 == 0 ? 0.023f : 0.007f) * bank;
        if (place == 6)
            x = 0.667f * bank;
        else if (place == 7)
            x = 0.867f * bank;
        Brask::Ptr<QOR::Area> face = Image(kSmileOutline);
        face->SetSize(72, 72);
        yellowBank->Add(face, x, yellowBank->GetHeight() + 24);
        // Reverses the order, so that ShowFaces, counting up from entry 0, fills the row from
        // right to left.
        const size_t entry = size_t(kFaces - 1 - place);
        faces[entry] = face;
        // Just the pointer is kept, which works because the picture names are literals that live
        // as long as the program.
        facePictures[entry] = kSmileOutline;
    }
}

void TokenBanksDetailDialog::BuildCaptions() {
    struct Caption {
        const char* key;
        float y;
    };
    // Only the last caption follows the yellow bank, landing at 710 + 119 - 15 = 814. The other
    // three have fixed heights and must be adjusted by hand when the bands move.
    const Caption captions[] = {
        {"dt-corruption", 65},
        {"dt-consumption", 415},
        {"dt-population-cost", 535},
        {"dt-happy-faces", yellowBank->GetY() + yellowBank->GetHeight() - 15},
    };
    for (const Caption& c : captions) {
        Brask::Ptr<Label> label(new Label(GameText(c.key).c_str(), 40, c.y, Label::STYLE_BASIC_SMALLER, 300, 50));
        label->SetHAlign(Brask::TextStyle::H_RIGHT);
        Add(label, 40, c.y);
    }
}

void TokenBanksDetailDialog::BuildCorruptionSteps() {
    const float w = 0.258f * blueBank->GetWidth();
    // The highest blue count of each step, in line with the ranges 0, 1-5 and 6-10 that ShadeSteps
    // tests. Change both together, or the bright step will show another step's amount.
    const int leftAt[kCorruptionSteps] = {0, 5, 10};
    for (int i = 0; i < kCorruptionSteps; ++i) {
        Brask::Ptr<QOR::Component> cell(new QOR::Component());
        cell->SetSize(w, 120);
        Add(cell, blueBank->GetX() + float(i) * w, 80);
        Brask::Ptr<QOR::Area> icon = Image(kCorruptionPicture);
        SizeToWidth(*icon, 60);
        cell->Add(icon, w / 4, 30);
        // Dark figures: light ones faded into the blue bank's pale band (1.6 : 1).
        corruptionValues[(size_t)i] = Number(-TokenBanks::GetCorruption(leftAt[i]), FiguresOnPaper(),
                                             Brask::TextStyle::H_LEFT, 84);
        corruptionValues[(size_t)i]->SetSize(0.9f * w, 120);
        corruptionShades[(size_t)i] = Shade(CIwColour(175, 174, 163, 192), 0.67f * w, 120);
        // The order of adding decides what covers what: icon first, then shade, then figure, so
        // that the shade dims the icon but not the number.
        cell->Add(corruptionShades[(size_t)i], 0, 0);
        cell->Add(corruptionValues[(size_t)i], 0.05f * w, 0);
    }
}

void TokenBanksDetailDialog::BuildSections() {
    // Five sections span the bank, 231 each at a width of 1155. The sixth begins at the bank's
    // right end, 360 + 1155 = 1515, and still fits the dialog's 1760.
    const float v = yellowBank->GetWidth() / 5;
    for (int i = 0; i < kSections; ++i) {
        Brask::Ptr<QOR::Component> cell(new QOR::Component());
        cell->SetSize(v, 240);
        Add(cell, yellowBank->GetX() + float(i) * v, 430);
        // The highest yellow count of section i: 0, 4, 8, 12, 16, 20. Sections 0 to 4 get a
        // consumption figure and sections 1 to 5 a population cost, so consumptionValues[5] and
        // costValues[0] stay null.
        const int tokens = 4 * i;
        if (i <= 4) {
            Brask::Ptr<QOR::Area> sack = Image(kSackPicture);
            SizeToWidth(*sack, 72);
            cell->Add(sack, 0.3f * v, 24);
            // The yellow bank's figures in the paper's dark ink: light ones
            // faded into its light picture and yellow coins (1.3 : 1).
            consumptionValues[(size_t)i] = Number(-TokenBanks::GetConsumption(tokens), FiguresOnPaper(),
                                                  Brask::TextStyle::H_LEFT, 84);
            // Wide enough for a two-figure amount; the sack stands right of it.
            consumptionValues[(size_t)i]->SetSize(0.45f * v, 120);
        }
        // The worker's cost stands on the raise picture; its holder takes
        // the picture's place above the shade.
        Brask::Ptr<QOR::Component> costHolder;
        if (i >= 1) {
            // Gives the raise picture and the figure's holder one geometry, 180 x 186 scaled to
            // about 116 x 120. Both are added at the same point, so a change made to one alone
            // would shift the number off its picture.
            const auto likeRaise = [](QOR::Component& part) {
                part.SetPivot(0.5f, 0.5f);
                part.SetSize(180, 186);
                part.SetScaleXY(120.0f / 186, 120.0f / 186);
            };
            Brask::Ptr<QOR::Area> raise = Image(kRaisePicture);
            likeRaise(*raise);
            cell->Add(raise, 0.34f * v, 180);
            Brask::Ptr<QOR::Area> sack = Image(kSackPicture);
            sack->SetSize(116, 116);
            raise->Add(sack, 50, 35);
            costHolder = new QOR::Component();
            likeRaise(*costHolder);
            costValues[(size_t)i] = Number(TokenBanks::GetPopulationCost(tokens), FiguresOnPaper(),
                                           Brask::TextStyle::H_RIGHT, 100);
            costValues[(size_t)i]->SetSize(150, 176);
            costHolder->Add(costValues[(size_t)i], -72, 10);
        }
        const CIwColour colour = i <= 4 ? CIwColour(200, 175, 130, 192) : CIwColour(221, 198, 168, 192);
        sectionShades[(size_t)i] = Shade(colour, 0.67f * v, 228);
        cell->Add(sectionShades[(size_t)i], 10, 20);
        // Figures go in after the shade to lie above it. The null checks cover the sections that
        // lack one of the two.
        if (consumptionValues[(size_t)i])
            cell->Add(consumptionValues[(size_t)i], 0.05f * v, 0);
        if (costHolder)
            cell->Add(costHolder, 0.34f * v, 180);
    }
}

void TokenBanksDetailDialog::Show() {
    GameSession* session = GetVURNGameSession();
    Player* zoomed = session ? session->GetZoomedPlayer() : nullptr;
    PlayerImage* image = zoomed ? zoomed->GetPlayerImage() : nullptr;
    // Without a zoomed player there is nobody's banks to show; the last
    // player's would be stale.
    if (!image)
        return;
    // Nothing has been opened or darkened before this point, so the early return leaves the dialog
    // as it was.
    Dialog::Show();
    ShowDarkening(5, 0.25f, kDarkeningSeconds);
    FillTokens(*image);
    ShadeSteps(*image);
    ShowFaces(*image);
}

void TokenBanksDetailDialog::Hide(bool removeWhenDone) {
    Dialog::Hide(removeWhenDone);
    HideDarkening(kDarkeningSeconds);
}

CIwFVec2 TokenBanksDetailDialog::GetClosedPosition() {
    GameSession* session = GetVURNGameSession();
    Player* zoomed = session ? session->GetZoomedPlayer() : nullptr;
    // A world position is asked for only when the banks hang in a parent; in all other cases the
    // base class decides where the dialog closes to.
    if (TokenBanks* banks = zoomed ? zoomed->GetTokenBanks() : nullptr)
        if (banks->GetParent())
            return banks->GetWorldPosOfCenter2();
    return Dialog::GetClosedPosition();
}

void TokenBanksDetailDialog::FillTokens(const PlayerImage& image) {
    Refill(*blueBank, image.blueBank, kBlueToken);
    Refill(*yellowBank, image.yellowBank, kYellowToken);
}

void TokenBanksDetailDialog::ShadeSteps(const PlayerImage& image) {
    // With 3 blue tokens step 1 is bright. Above 10 the result is -1, which equals no index, so
    // all three steps are shaded.
    const int blue = image.blueBank;
    // The step whose range holds the count is bright: 0 and below, 1-5, 6-10.
    const int brightStep = blue <= 0 ? 0 : blue <= 5 ? 1 : blue <= 10 ? 2 : -1;
    for (int i = 0; i < kCorruptionSteps; ++i) {
        corruptionShades[(size_t)i]->SetVisible(i != brightStep);
        corruptionValues[(size_t)i]->SetColor(i != brightStep ? DimmedFigures() : FiguresOnPaper());
    }
    // 4 tokens give (4 + 3) / 4 = 1 and 5 give 8 / 4 = 2. The count of zero or below is handled
    // apart because the division would yield a negative section from -7 down. Above 20 no section
    // is bright.
    const int yellow = image.yellowBank;
    // Section 0 for 0 and below, section i for 4i - 3 to 4i.
    const int brightSection = yellow <= 0 ? 0 : yellow <= 20 ? (yellow + 3) / 4 : -1;
    for (int i = 0; i < kSections; ++i) {
        sectionShades[(size_t)i]->SetVisible(i != brightSection);
        // Either pointer may be null here: section 0 has no cost and section 5 no consumption.
        for (QOR::BMLabel* figure : {consumptionValues[(size_t)i].get(), costValues[(size_t)i].get()})
            if (figure)
                figure->SetColor(i != brightSection ? DimmedFigures() : FiguresOnPaper());
    }
}

void TokenBanksDetailDialog::ShowFaces(PlayerImage& image) {
    // The tests run in order, and the first that holds picks the face. With have 3, need 5, table
    // 6 and free 1, entries 0-2 smile, entry 3 is discontent because 3 - 3 = 0 is below 1, entry 4
    // is bad, entry 5 suppressed and entries 6-7 outlines. Counts above 8 simply fill the row.
    const int have = image.happyFaces;
    const int need = image.GetSmilesNeededByPopulation();
    const int table = PlayerImage::GetSmilesNeededByPopulation(image.yellowBank);
    const int free = image.freeWorkers;
    for (int k = 0; k < kFaces; ++k) {
        const char* picture = kSmileOutline;
        if (k < have)
            picture = kSmile;
        else if (k < need)
            picture = k - have < free ? kSmileDiscontent : kSmileBad;
        else if (k < table)
            picture = kSmileSuppressed;
        faces[(size_t)k]->SetTexture(picture);
        // Kept in step with the texture so that GetFacePicture reports what the face shows.
        facePictures[(size_t)k] = picture;
    }
}

} // namespace VURN
