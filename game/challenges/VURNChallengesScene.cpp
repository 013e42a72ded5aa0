/*
 * Runs the challenge screen: a scrolling list of tiles on the left page, the selected challenge's
 * picture, texts and opponents on the right, and a tab for each card set.
 * LoadScenariosToScrollArea fills the list from a catalogue and settles the selection, then
 * UpdateDescription redraws the right page from it and ends in Resize, which places the parts by
 * scale. Taps arrive in ProcessGesture, which changes the selection or the card set, or leads
 * through the continue dialog to a new or a saved game. The members selected, cardSet and
 * catalogue are the shared state, and the parts must be built before the list is filled. The
 * active challenge changes in memory first and reaches the disc only where SaveChallState is
 * called.
 */
#include "VURNChallengesScene.h"

#include "BraskConsoleLog.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "QORParticle.h"
#include "QORProfilesCloudData.h"
#include "VURNAvatar.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNMenuScene1.h"
#include "VURNProfile.h"
#include "VURNSounds.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace VURN {

const char* const ChallengesScene::CLASS_NAME = "ChallengesScene";

namespace {

constexpr const char* kParticles = "scenarios/UI_imgs/particles.xml";
constexpr int kNoticeMs = 4000;
// Seats a challenge may have, the local player included.
constexpr int kMinSeats = 2;
// The description's least height: its text's top offset and opening
// break, a few lines between the fades at its top and bottom.
constexpr float kLeastDescription = 265.0f;
// The picture never shrinks below this share of its size.
constexpr float kLeastPictureScale = 0.25f;
// Where the picture's top lies at scale 1.
constexpr float kPictureTop = 250.0f;
// The fades over the description's ends at their full height.
constexpr float kFadeHeight = 80.0f;
// A 16 : 10 window's canvas height, on which the screen lays out at scale 1.
constexpr float kFullScaleCanvasHeight = 1280.0f;

// The two fractions bound the middle part of the image, which stretches while both ends keep their
// shape. That is why the slots and banners can take their width from the window.
Brask::Ptr<QOR::Area> Patch3(const char* image, float u0, float u1, float w, float h) {
    Brask::Ptr<QOR::Area> area(QOR::Area::Create3Patch(image, u0, u1));
    area->SetSize(w, h);
    return area;
}

// Both axes use 0.3 and 0.6 as the bounds of the stretching middle, so images drawn through this
// helper need corners that fit in those margins.
Brask::Ptr<QOR::Area> Patch9(const char* image, float w, float h) {
    Brask::Ptr<QOR::Area> area(QOR::Area::Create9Patch(image, 0.3f, 0.6f, 0.3f, 0.6f));
    area->SetSize(w, h);
    return area;
}

// The table of a card set's challenge texts. The expansion's and the mixed
// set's challenges have their texts only in their own tables: read from the
// base table alone, they would show no title and no description.
const char* ChallengeTable(int cardSet) {
    if (cardSet == GameSession::CS_EXPANSION)
        return "challengeStringsExp";
    if (cardSet == GameSession::CS_MIX)
        return "challengeStringsMix";
    // Values other than the expansion and the mix fall back to the base table, so an unexpected
    // card set still yields a table name and never null.
    return "challengeStrings";
}

// A seat of a challenge's scenario with a colour of the table.
bool ValidSeatColour(Brask::Color colour) { return colour >= Brask::COLOR_RED && colour <= Brask::COLOR_YELLOW; }

} // namespace

ChallengesScene::ChallengesScene(int cardSet) : cardSet(cardSet) {}

ChallengesScene::~ChallengesScene() = default;

// The new scene belongs to the game once changeScene has it. Without a running game nothing is
// created and the call has no effect.
void ChallengesScene::Open(int cardSet) {
    if (Game* game = GetVURNGame())
        game->changeScene(Brask::Ptr<Brask::BaseScene>(new ChallengesScene(cardSet)));
}

// The first comparison is between addresses, not texts: callers have to pass CLASS_NAME itself,
// because an equal string stored elsewhere matches only if the base class accepts it.
bool ChallengesScene::Is(const char* className) const { return className == CLASS_NAME || BaseScene::Is(className); }

// Without a game or its common texts the key itself comes back, so a label shows the key instead
// of staying empty.
Brask::String ChallengesScene::commonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    return common ? common->GetText(key) : Brask::String(key);
}

// Returns the table that holds the key, not the text: the card set's own table is asked first,
// then the base one. Null therefore also means "no such text", and UpdateDescription relies on
// that to find the end of the numbered paragraphs, as FillOpponents does to see whether an
// opponent has a name.
Brask::Ptr<QOR::StringManager> ChallengesScene::ChallengeTexts(const Brask::String& key) const {
    Game* game = GetVURNGame();
    if (!game)
        return nullptr;
    for (const char* table : {ChallengeTable(cardSet), "challengeStrings"})
        if (Brask::Ptr<QOR::StringManager> texts = game->GetStringManager(table); texts && texts->HasText(key))
            return texts;
    return nullptr;
}

Brask::String ChallengesScene::ChallengeText(const Brask::String& key) const {
    Brask::Ptr<QOR::StringManager> texts = ChallengeTexts(key);
    return texts ? texts->GetText(key) : Brask::String();
}

// A title missing from both tables is still asked of the card set's own table, so the result is
// whatever that table gives for an unknown key. Only when there is no table at all does the raw
// key become the title. ChallengeText differs here: it returns an empty string for a missing key.
Brask::String ChallengesScene::ChallengeTitle(const Brask::String& id) const {
    const Brask::String key = Brask::String::Format("sc-%s-name", id.c_str());
    if (Brask::Ptr<QOR::StringManager> texts = ChallengeTexts(key))
        return texts->GetText(key);
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager(ChallengeTable(cardSet)) : nullptr;
    return texts ? texts->GetText(key) : Brask::String(key);
}

// Difficulties 1 to 6 have a text each, so 3 reads "difficulty3". Other numbers go as the argument
// into the general "difficulty" message, and without common texts the bare word is returned.
Brask::String ChallengesScene::GetDifficulty(int difficulty) {
    if (difficulty >= 1 && difficulty <= 6)
        return commonText(Brask::String::Format("difficulty%d", difficulty).c_str());
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    return common ? common->Msg("difficulty", difficulty) : Brask::String("difficulty");
}

Brask::String ChallengesScene::DominationText(int total, float uiScale) {
    const char* separator = uiScale < 0.89f ? ": " : "<br />";
    return commonText("total_dominance") + separator + Brask::String::Format("%d", total);
}

// ---- building ----

void ChallengesScene::loadResources() {
    BaseScene::loadResources();
    SetFullSize();
    // The canvas size is cut to whole units, so 1706.67 becomes 1706. LayOut repeats this step in
    // the same way, and the two must agree for a new layout to match a fresh opening.
    if (const Brask::BaseGame* game = Brask::GetGame(); game && game->GetVirtualScreen()) {
        width = float(int(game->GetVirtualScreen()->canvasWidth));
        height = float(int(game->GetVirtualScreen()->canvasHeight));
    }
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance()) {
        resources->LoadAtlas("Atlases/scenarios_jpeg", true, "scenarios_jpeg");
        resources->LoadAtlas("Atlases/scenarios_ui", true, "scenarios_ui");
    }
    // The server shows the account's friends that it is playing.
    if (Game* game = GetVURNGame(); game && game->GetActiveProfileOnlineAccount())
        game->SendClientOnlineState(Brask::BraskOnlineState::IN_GAME, nullptr);
    if (Window* shown = GetWindow())
        shown->SetBgVisible(false);
    if (contentArea)
        contentArea->SetBgType(QOR::Area::BgNone);
    // BuildPages has to come first, because BuildDescription measures its place between the title
    // banner and the play slot that BuildPages creates.
    BuildPages(width, height);
    BuildDescription(width, height);
    // Taking the close button out and adding it again makes it the window's last child, which puts
    // it above the pages built just before.
    if (Window* shown = GetWindow(); shown && shown->GetCloseBtn()) {
        Brask::Ptr<Button> close = shown->GetCloseBtn();
        close->RemoveFromParent();
        shown->Add(close.get());
    }
    if (Game* game = GetVURNGame()) {
        // Building the screen took time that is not the first frame's.
        game->skipNextFrameTime = true;
        // Registering may deliver an event at once, and ProcessDataEvent would then fill the list
        // during the registration. The flag makes LoadScenariosToScrollArea return early for that
        // time; the one fill wanted here follows below.
        fillingSuspended = true;
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                                   QOR::ProfilesCloudData_ClassName);
        fillingSuspended = false;
    }
    LoadScenariosToScrollArea(true);
    BuildBookmarks();
    Resize(GameUIScaling());
}

void ChallengesScene::BuildBookmarks() {
    // The highlight takes its size from the base tab, so the tabs are made before it. ArrangeFlags
    // then needs all four parts, since it moves the three tabs and hangs the highlight on the
    // front one.
    baseTab = MakeSwitchBut("scenarios/UI_imgs/tab1_base_game.png", "challenges_bookmark_original");
    expansionTab = MakeSwitchBut("scenarios/UI_imgs/tab3_expansion.png", "challenges_bookmark_expansion");
    mixTab = MakeSwitchBut("scenarios/UI_imgs/tab2_mix.png", "challenges_bookmark_mix");
    tabHighlight = QOR::Area::CreateImage("scenarios/UI_imgs/tab_highlight_overlay.png");
    tabHighlight->SetBgType(QOR::Area::BgImage);
    tabHighlight->SetSize(baseTab->GetWidth(), baseTab->GetHeight());
    ArrangeFlags(false);
}

// Builds the fixed parts of both pages at scale 1; Resize later scales and moves them. Children
// added later lie on top, so the page backgrounds go in first. With a screen cutout the right page
// is 80 units narrower, and on ultra-wide screens the title parts move up by 40 to save height.
void ChallengesScene::BuildPages(float w, float h) {
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    const bool ultraWide = Brask::Utils::IsUltraWideScreen();
    Brask::Ptr<QOR::Area> left = Patch9("scenarios/UI_imgs/chall_bg_left.png", w / 2, h);
    contentArea->Add(left.get(), 0, 0);
    Brask::Ptr<QOR::Area> right = Patch9("scenarios/UI_imgs/chall_bg_right.png", cutouts ? w / 2 - 80 : w / 2, h);
    contentArea->Add(right.get(), w / 2, 0);
    // Made once: a new layout keeps the list with its tiles, their effects and its scroll.
    if (!listArea)
        listArea = new QOR::UIScrollArea();
    listArea->SetSize(w / 2 - 30, h);
    contentArea->Add(listArea.get(), 0, 0);

    playSlot = Patch3("scenarios/UI_imgs/slot_for_butt.png", 0.33f, 0.66f, w / 2, 244);
    playSlot->SetPivot(0.5f, 0.5f);
    contentArea->Add(playSlot.get(), 0.75f * w, h - playSlot->GetHeight() / 2);
    playButton = new Button("scenarios/UI_imgs/play.png", "scenarios/UI_imgs/play.png", "scenarios/UI_imgs/play.png");
    playButton->SetBgType(QOR::Area::Bg3Patch);
    playButton->Set3PatchU(0.33f, 0.66f);
    playButton->SetSize(playSlot->GetWidth() - 408, 181);
    playButton->SetPivot(0.5f, 0.5f);
    playSlot->Add(playButton.get(), playSlot->GetWidth() / 2, 110);
    playButton->AcceptTap(false);
    playLabel = new Label(commonText("start_game").c_str(), 0, 0, Label::STYLE_BASIC, playButton->GetWidth(),
                          playButton->GetHeight());
    // Near-black on the mid green: the paper's brown read at 4.1 : 1.
    playLabel->SetColor(0x1A, 0x0E, 0x05, 255);
    playButton->Add(playLabel.get(), 0, 0);

    titleSlot = Patch3("scenarios/UI_imgs/slot_for_title.png", 0.48f, 0.52f, w / 2, 207);
    contentArea->Add(titleSlot.get(), w / 2, ultraWide ? -40.0f : 0.0f);
    titleBanner = Patch3("common/title.png", 0.39f, 0.61f, titleSlot->GetWidth() - 300, 270);
    titleBanner->SetPivot(0.5f, 0.5f);
    contentArea->Add(titleBanner.get(), 0.75f * w, titleBanner->GetHeight() / 2 - (ultraWide ? 40.0f : 0.0f));
    titleLabel = new Label("", 0, 0, Label::STYLE_WHITE, titleBanner->GetWidth() - 150, 100);
    titleLabel->SetPivot(0.5f, 0.5f);
    titleBanner->Add(titleLabel.get(), titleBanner->GetWidth() / 2, 0.38f * titleBanner->GetHeight());
}

// Creates the scrolling text and the parts around it at provisional places. On a canvas 1280 high
// that is not ultra-wide, the banner's centre is at 135 and its half height 135, so top is 440.
// The play slot's top is at 1036, which leaves 1036 - 80 - 440 = 516 for the text. Resize replaces
// these values once there is a picture to lay the text under.
void ChallengesScene::BuildDescription(float w, float h) {
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    const float top = titleBanner->GetY() + titleBanner->GetHeight() / 2 + 170;
    const float playTop = playSlot->GetY() - playSlot->GetHeight() / 2;
    descriptionHeight = playTop - 80 - top;
    descriptionArea = new QOR::UIScrollArea();
    descriptionArea->SetSize(w / 2 - 300 - (cutouts ? 80.0f : 0.0f), descriptionHeight);
    descriptionArea->SetCanvasSize(descriptionArea->GetWidth(), h);
    contentArea->Add(descriptionArea.get(), w / 2 + 100, top);
    // The scroll events of this area reach ProcessGesture, where the player's first own scroll
    // fades the scroll hint out.
    descriptionArea->RegisterListener(QOR::UIOnScrollMoveEvent::CLASS_NAME, this);
    descriptionLabel = new QOR::BMLabel(VURN::FontKeys::kTitle, 0, 30, descriptionArea->GetWidth(), h, "", true);
    descriptionLabel->SetFontSize2Scale(33);
    descriptionLabel->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    descriptionArea->GetCanvas()->Add(descriptionLabel.get(), 0, 30);

    const float left = descriptionArea->GetX();
    const float bottom = top + descriptionHeight;
    topGradient = QOR::Area::CreateImage("scenarios/UI_imgs/right_page_gradient.png");
    topGradient->SetBgType(QOR::Area::BgImage);
    topGradient->SetSize(descriptionArea->GetWidth(), 80);
    // The negative vertical scale turns the shared gradient image over, so it extends upwards from
    // its position. Placed at top + 80 with a height of 80, it covers the stretch from top to top
    // + 80.
    topGradient->SetScaleXY(1, -1);
    contentArea->Add(topGradient.get(), left, top + 80);
    bottomGradient = QOR::Area::CreateImage("scenarios/UI_imgs/right_page_gradient.png");
    bottomGradient->SetBgType(QOR::Area::BgImage);
    bottomGradient->SetSize(descriptionArea->GetWidth(), 80);
    bottomGradient->SetVisible(false);
    contentArea->Add(bottomGradient.get(), left, bottom - 80);
    // Empty until a challenge fills it: a placeholder figure would show as
    // a best result on a card set without challenges.
    detailText = new QOR::UITextArea("", QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, VURN::FontKeys::kTitle);
    detailText->SetHtml(true);
    detailText->SetSize(descriptionArea->GetWidth(), 100);
    detailText->SetPivot(0.5f, 0.5f);
    detailText->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    if (QOR::BMLabel* lines = detailText->GetTextLabel())
        lines->SetLinesOffset(10);
    detailText->SetPadding(7, 7, 7, 7);
    detailText->SetTextColor(96, 64, 16, 255);
    contentArea->Add(detailText.get(), 0.75f * w, bottom + 25);
    scrollHint = QOR::Area::CreateImage("scenarios/UI_imgs/emph_scroll.png");
    scrollHint->SetBgType(QOR::Area::BgImage);
    scrollHint->SetSize(55, 110);
    scrollHint->SetPivot(0.5f, 0.5f);
    scrollHint->SetAlpha(0);
    scrollHint->SetVisualState(QOR::Component::Pulsing, false);
    contentArea->Add(scrollHint.get(), left + descriptionArea->GetWidth() - 30, bottom - 60);
}

// ---- the list ----

void ChallengesScene::LoadScenarios(bool reload) {
    Game* game = GetVURNGame();
    if (Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr)
        profile->SetScenarioType(cardSet == GameSession::CS_MIX         ? Profile::ST_MIX
                                 : cardSet == GameSession::CS_EXPANSION ? Profile::ST_EXPANSION
                                                                        : Profile::ST_ORIGINAL);
    if (!catalogue || reload) {
        catalogue = new Challenges();
        catalogue->cardSet = cardSet;
        catalogue->LoadStructFromFile();
    } else {
        catalogue->cardSet = cardSet;
        catalogue->ActualizeChallenges(cardSet);
    }
    selected = catalogue->GetChallenge(catalogue->GetActChall(cardSet), cardSet);
    if (selected && game)
        game->GetAnalytics().ChallengesMenu(selected->id, selected->difficulty);
}

// Rebuilds the whole tile list, restarts the victory effects and refreshes the right page. It runs
// at opening, on a tab change, after a profile merge and when the scene becomes active, so nothing
// kept from an earlier fill, such as a tile pointer, may be used after it.
void ChallengesScene::LoadScenariosToScrollArea(bool reload) {
    if (fillingSuspended || !listArea)
        return;
    selected = nullptr;
    LoadScenarios(reload);
    Game* game = GetVURNGame();
    const Brask::String last = game ? game->GetLastCompletedChallenge() : Brask::String();
    // The challenge just won and the one after it in its group are looked up in the card set
    // shown. Both stay null when the last win belongs to another card set, and the second also
    // when the win closed its group; the effects for a null one are skipped.
    justWon = last.isEmpty() ? nullptr : catalogue->GetChallenge(last, cardSet).get();
    justOpened = last.isEmpty() ? nullptr : catalogue->GetNextChallenge(last, cardSet).get();
    winEffectStarted = openEffectStarted = false;
    effectClock = 0.0f;
    effectFrameCount = 0;
    // A fresh win takes precedence over the stored active challenge. If neither exists, the loop
    // below takes the first tile it creates, so selected stays null only when the lists are empty.
    if (justWon)
        selected = justWon;

    listArea->ClearCanvas();
    listContainer = new QOR::Component();
    const float scale = GameUIScaling();
    // A smaller interface scale widens the gap, but the step between columns stops at 250. Scale 1
    // gives a gap of 30 and a step of 230, scale 0.75 gives 40 and 240, and scale 0.5 gives 60,
    // which is above 50 and so yields 250.
    const float gap = std::max(30.0f, 30.0f / scale);
    // The groups come back by value, but their entries point to the catalogue's own challenges. A
    // tile stored through this copy is therefore seen by later calls that fetch the groups again,
    // such as update and GetChallengeByImage.
    const Challenges::Groups groups = catalogue->GetChallsByCardSet(cardSet);
    size_t columns = 1;
    for (size_t row = 0; row < groups.size(); ++row) {
        columns = std::max(columns, groups[row].size());
        for (size_t column = 0; column < groups[row].size(); ++column) {
            Challenge* challenge = groups[row][column].get();
            // The won and the newly opened challenge get tiles made for animation, because
            // UpdateVictoryEffects plays their change later instead of showing the final look at
            // once.
            const bool forAnimation = challenge == justWon || challenge == justOpened;
            challenge->tile = challenge->CreateImageInList(forAnimation);
            // Only the tiles of open challenges are set up for taps; a locked one is shown but not
            // offered for selection.
            if (challenge->open)
                challenge->tile->AcceptTap(false);
            const float step = gap > 50 ? 250.0f : gap + 200.0f;
            challenge->tile->SetPosition(130 + column * step, 110 + 240.0f * row);
            challenge->tile->SetScaleXY(Challenge::kTileScale, Challenge::kTileScale);
            challenge->tile->SetDrawLayer(1);
            challenge->tile->SetAnimLayer(1);
            listContainer->Add(challenge->tile.get());
            // The shadow and the remembered coordinates come last, once the tile has its final
            // position, scale and parent.
            challenge->CreateShadow();
            challenge->RememberCoords();
            if (!selected)
                selected = challenge;
        }
    }
    listContainer->SetSize(230.0f * columns, 240.0f * groups.size() + 300);
    listContainer->SetPosition(0, 50);
    listArea->GetCanvas()->Add(listContainer.get());
    listArea->SetCanvasSize(listContainer->GetWidth(), listContainer->GetHeight());
    ShowDomination();
    UpdateDescription(true);
    catalogue->UpdateAchievements();
    if (game)
        game->skipNextFrameTime = true;
}

// Adds up the best results of the won challenges and shows the sum on a plate under the list. Wins
// with 12, 30 and 0 give 42. The plate is built on first need and reused after that, with
// dominationLabel as the mark that all three parts exist; LayOut clears them together so that they
// are built again.
void ChallengesScene::ShowDomination() {
    int total = 0;
    bool anyWon = false;
    for (const Challenges::Group& group : catalogue->GetChallsByCardSet(cardSet))
        for (const Brask::Ptr<Challenge>& challenge : group)
            if (challenge->IsWon()) {
                total += challenge->bestResult;
                anyWon = true;
            }
    // Only tied wins show no plate either; one left up would keep the
    // total of the card set shown before.
    if (total <= 0 || !anyWon) {
        if (dominationSlot)
            dominationSlot->SetVisible(false);
        return;
    }
    if (!dominationLabel) {
        dominationSlot = Patch3("scenarios/UI_imgs/slot_for_butt.png", 0.33f, 0.66f, width / 2, 244);
        dominationSlot->SetPivot(0.5f, 0.5f);
        contentArea->Add(dominationSlot.get(), dominationSlot->GetWidth() / 2,
                              height - dominationSlot->GetHeight() / 2);
        dominationPlate =
            Patch3("scenarios/UI_imgs/dominance.png", 0.33f, 0.66f, dominationSlot->GetWidth() - 408, 181);
        dominationPlate->SetPivot(0.5f, 0.5f);
        dominationSlot->Add(dominationPlate.get(), dominationSlot->GetWidth() / 2,
                                 dominationPlate->GetHeight() / 2 + 25);
        dominationLabel = new Label("", 250, 38, Label::STYLE_WHITE, dominationPlate->GetWidth() - 100,
                                    dominationPlate->GetHeight());
        dominationLabel->SetPivot(0.5f, 0.5f);
        dominationPlate->Add(dominationLabel.get(), dominationPlate->GetWidth() / 2,
                                  dominationPlate->GetHeight() / 2 - 5);
    }
    dominationLabel->SetText(DominationText(total, GameUIScaling()).c_str());
    dominationSlot->SetVisible(true);
}

// ---- the description ----

void ChallengesScene::UpdateDescription(bool scrollToSelected) {
    const Challenges::Groups groups = catalogue ? catalogue->GetChallsByCardSet(cardSet) : Challenges::Groups();
    if (groups.empty() || groups.front().empty())
        return;
    if (!selected)
        selected = groups.front().front();
    int row = 0;
    for (size_t r = 0; r < groups.size(); ++r)
        for (const Brask::Ptr<Challenge>& challenge : groups[r]) {
            if (challenge == selected) {
                challenge->SetSelected();
                row = int(r);
            } else {
                challenge->SetDeselected();
            }
        }
    // The target puts the row near the middle of the list. With a list 1280 high and tiles 200
    // high after scaling, row 4 gives 640 - 800 = -160, that is, the canvas moves up by 160.
    if (scrollToSelected && selected->tile)
        listArea->ScrollTo(0,
                           listArea->GetHeight() * listArea->GetScaleY() / 2 -
                               selected->tile->GetHeight() * selected->tile->GetScaleY() * row,
                           0, Brask::ANIM_EASE_LINEAR);

    titleLabel->SetText(ChallengeTitle(selected->id).c_str());

    if (largePicture)
        largePicture->RemoveFromParent();
    // The large picture is a second image of the challenge, because the tile itself has to stay in
    // the list. The previous one is taken out first, or the pictures would pile up on the page.
    largePicture = selected->CreateImageInList(false);
    largePicture->SetPivot(0.5f, 0.5f);
    const float scale = GameUIScaling();
    largePicture->SetScaleXY(scale, scale);
    contentArea->Add(largePicture.get(), 0.75f * width, largePicture->GetScaledHeight() / 2 + kPictureTop);

    // The story in a lighter brown than the rules, 4.9 : 1 on the page
    // (the former a06030 read at 3.5 : 1).
    Brask::String text("<div color='864c1c'><br />");
    // Paragraphs are numbered from 0 and the loop ends at the first number without a text. With
    // desc0, desc1 and desc3 in the tables, only the first two appear, so the numbering must have
    // no gaps; the rules below follow the same scheme.
    for (int n = 0;; ++n) {
        const Brask::String key = Brask::String::Format("sc-%s-desc%d", selected->id.c_str(), n);
        Brask::Ptr<QOR::StringManager> texts = ChallengeTexts(key);
        if (!texts)
            break;
        text.Append(texts->GetText(key)).Append("<br /><br />");
    }
    text.Append("</div><div color='604010'>");
    for (int n = 0;; ++n) {
        const Brask::String key = Brask::String::Format("sc-%s-rules%d", selected->id.c_str(), n);
        Brask::Ptr<QOR::StringManager> texts = ChallengeTexts(key);
        if (!texts)
            break;
        text.Append(n > 0 ? "<br /><br />" : "").Append(texts->GetText(key));
    }
    text.Append("</div>");

    SetDetailDifficultyText(GetDifficulty(selected->difficulty));
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    // A best result below 0 stands for "no win yet" and leaves the first line empty. A result of 0
    // is a win and is shown.
    SetDetailDominationText(selected->bestResult < 0 || !common ? Brask::String()
                                                                : common->Msg("dominance", (int)selected->bestResult));

    // With three opponents the panel at the right edge is at its tallest, 864 units, so the text
    // gives up 50 units of width. The width has to be set before the text, because the line breaks
    // and the measured height depend on it.
    descriptionLabel->SetSize(descriptionArea->GetWidth() - (selected->opponentAvatars.size() >= 3 ? 50.0f : 0.0f),
                              descriptionLabel->GetHeight());
    descriptionLabel->SetText(text, Brask::TEXT_MODE_RICH);
    // The ScrollTo below moves the canvas only if it is not at the top already, and the resulting
    // scroll event is not the player's. The flag lets ProcessGesture pass over that one event. If
    // it were set with the canvas at 0, the player's first real scroll would be passed over
    // instead.
    ignoreNextScroll = descriptionArea->GetCanvas() && descriptionArea->GetCanvas()->GetY() != 0;
    descriptionArea->ScrollTo(0, 0, 0, Brask::ANIM_EASE_LINEAR);
    descriptionLabel->CheckMinimalRealHeight();
    const float textHeight = descriptionLabel->GetTextHeight();
    descriptionArea->SetCanvasSize(descriptionArea->GetWidth(), textHeight);

    FillOpponents();
    playLabel->SetText(commonText(selected->SaveFileExists() ? "start_or_cont" : "start_game").c_str());
    Resize(scale);
    // Against the place as Resize lays it out under the picture: before it,
    // at the screen's opening, the place is the one first built, some 200
    // units taller, and a text cut by the place shown would get no sign.
    ShowScrollSigns();
}

// The text counts as scrolling when its height plus 50 exceeds the place. In a place of 265, a
// text of 230 shows the signs (280 > 265) and one of 210 does not (260). Setting the alpha back to
// 140 also makes the hint ready to fade again for the next challenge.
void ChallengesScene::ShowScrollSigns() {
    const bool scrolls = descriptionArea->GetHeight() < descriptionLabel->GetTextHeight() + 50;
    bottomGradient->SetVisible(scrolls);
    scrollHint->SetAlpha(scrolls ? 140 : 0);
}

// Replaces the panel that shows up to three opponents. The image, the panel size and the avatar
// positions depend on the count, and opponents beyond the third are not drawn. The panel goes in
// before the title slot so that the title lies over it.
void ChallengesScene::FillOpponents() {
    if (opponentPanel)
        opponentPanel->RemoveFromParent();
    const size_t count = selected->opponentAvatars.size();
    opponentPanel = QOR::Area::CreateImage(Brask::String::Format("scenarios/UI_imgs/player%d.png", int(count)).c_str());
    opponentPanel->SetBgType(QOR::Area::BgImage);
    const float heights[] = {387, 605, 864};
    if (count >= 1 && count <= 3)
        opponentPanel->SetSize(198, heights[count - 1]);
    const float xs[] = {92, 103, 76};
    const float ys[] = {266, 426, 586};
    for (size_t i = 0; i < count && i < 3; ++i) {
        Brask::Ptr<Avatar> avatar(new Avatar());
        avatar->SetAvatarFile(selected->opponentAvatars[i]);
        avatar->SetSmall();
        const Brask::String key = Brask::String::Format("sc-%s-player%d", selected->id.c_str(), int(i));
        const bool named = ChallengeTexts(key) != nullptr;
        const Brask::String name = ChallengeText(key);
        float offset = 10.0f;
        if (named) {
            avatar->SetLoginName(name);
            avatar->SetVisibleName(true);
            offset = 0.0f;
        } else {
            avatar->SetVisibleName(false);
        }
        // Scales the avatar to a fixed width, 180 with a name and 200 without: one 120 wide is
        // scaled by 1.5 when named. The test keeps an avatar that has no width yet out of the
        // division.
        if (avatar->GetWidth() > 0) {
            const float scale = (named ? 180.0f : 200.0f) / avatar->GetWidth();
            avatar->SetScaleXY(scale, scale);
        }
        avatar->SetPivot(0.5f, 0.5f);
        opponentPanel->Add(avatar.get(), xs[i] - offset, ys[i] + offset);
    }
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    contentArea->AddBefore(opponentPanel.get(), titleSlot.get());
    opponentPanel->SetPosition(width - opponentPanel->GetWidth() - (cutouts ? 80.0f : 0.0f),
                               cutouts ? -10.0f : 0.0f);
}

// Both setters write the complete two-line text from the two stored halves, so they can be called
// in either order, and changing one line keeps the other.
void ChallengesScene::SetDetailDifficultyText(const Brask::String& text) {
    difficultyText = text;
    detailText->SetText((dominationText + "<br />" + difficultyText).c_str());
}

void ChallengesScene::SetDetailDominationText(const Brask::String& text) {
    dominationText = text;
    detailText->SetText((dominationText + "<br />" + difficultyText).c_str());
}

// ---- layout ----

// The pages, the description and the bookmarks are built again for the new
// shape, as an opening at that shape builds them; the list keeps its tiles
// (and the effects playing on them), the selection and the open question.
void ChallengesScene::LayOut() {
    BaseScene::LayOut();
    // A layout call can arrive before loadResources has finished. The tabs are built near its end,
    // so a missing base tab means there is nothing to arrange yet.
    if (!contentArea || !listArea || !baseTab)
        return;
    SetFullSize();
    if (const Brask::BaseGame* game = Brask::GetGame(); game && game->GetVirtualScreen()) {
        width = float(int(game->GetVirtualScreen()->canvasWidth));
        height = float(int(game->GetVirtualScreen()->canvasHeight));
    }
    contentArea->RemoveAllChildren();
    // The old parts have just left the content area, and clearing the pointers lets go of them
    // here. It also steers the rebuild: ShowDomination builds its plate only without a label, and
    // UpdateDescription takes out an old picture and panel only if they are set. The list area is
    // left alone, and BuildPages adds it again with its tiles.
    for (Brask::Ptr<QOR::Area>* part : {&playSlot, &titleSlot, &titleBanner, &largePicture, &opponentPanel,
                                        &dominationSlot, &dominationPlate, &bottomGradient, &topGradient, &scrollHint,
                                        &baseTab, &mixTab, &expansionTab, &tabHighlight})
        *part = nullptr;
    playButton = nullptr;
    playLabel = titleLabel = dominationLabel = nullptr;
    detailText = nullptr;
    descriptionLabel = nullptr;
    descriptionArea = nullptr;
    BuildPages(width, height);
    BuildDescription(width, height);
    if (catalogue) {
        ShowDomination();
        UpdateDescription(false);
    }
    BuildBookmarks();
    // The dialog was removed with the other children. It is added after everything else so that it
    // lies on top, whether it is open or hidden.
    if (continueDialog) {
        contentArea->Add(continueDialog.get());
        continueDialog->SetPosition(width / 2, height / 2);
        continueDialog->SetScaleXY(LayoutScale(GameUIScaling()), LayoutScale(GameUIScaling()));
    }
    Resize(GameUIScaling());
}

// On a low canvas the picture gives way to the description, which keeps
// room for a few lines of text between the picture and the play button.
float ChallengesScene::PictureScale(float scale, float s, float top) const {
    const float height = largePicture->GetHeight();
    if (height <= 0)
        return scale;
    const float descriptionBottom = playSlot->GetY() - playSlot->GetScaledHeight() / 2 - 80;
    const float room = descriptionBottom - top - 10 * s - kLeastDescription;
    return std::min(scale, std::max(room / height, kLeastPictureScale));
}

// Example: scale 0.9 on a canvas 1440 high gives max(0.9, min(1, 1.125)) = 1, and scale 0.6 on one
// 960 high gives 0.75. Ultra-wide screens start from at most 0.8, but the height's share can still
// lift the result above that.
float ChallengesScene::LayoutScale(float scale) const {
    const float s = Brask::Utils::IsUltraWideScreen() ? std::min(scale, 0.8f) : scale;
    // The interface scale falls below 1 on canvases between 4 : 3 and 3 : 2,
    // taller than a 16 : 10 one, where the screen fits at 1: its texts
    // would be drawn smaller than on a 16 : 10 window of the same width.
    // On any canvas the screen keeps the 16 : 10 layout's share of the
    // canvas's height.
    return std::max(s, std::min(1.0f, height / kFullScaleCanvasHeight));
}

// The fades over the description's ends lie only on what the place cuts
// off of the lines that cross its edges: a line shown whole is never
// faded, and each fade is gone while no line crosses its edge (the top one
// at rest, the foot one once the last line shows).
void ChallengesScene::FitFades() {
    if (!bottomGradient || !topGradient || !descriptionArea || !descriptionLabel)
        return;
    const int lines = descriptionLabel->GetLinesCount();
    // The average line height stands in for the real one, so the calculation assumes lines of
    // about equal height.
    const float line = lines > 0 ? descriptionLabel->GetTextHeight() / float(lines) : 0.0f;
    const float place = descriptionArea->GetHeight();
    const float canvasY = descriptionArea->GetCanvas() ? descriptionArea->GetCanvas()->GetY() : 0.0f;
    const float firstTop = canvasY + descriptionLabel->GetY();
    // What shows of the line crossing the height `edge` of the place: below
    // the edge for the top, above it for the foot.
    const auto shownOfCrossing = [&](float edge, bool foot) {
        if (line <= 0)
            return 0.0f;
        const float crossing = std::floor((edge - firstTop) / line);
        if (crossing < 0 || crossing >= float(lines))
            return 0.0f;
        const float top = firstTop + crossing * line;
        return foot ? edge - top : top + line - edge;
    };
    const float left = descriptionArea->GetX();
    const float foot = std::min(kFadeHeight, shownOfCrossing(place, true));
    // This runs on every frame through update, so sizes and positions are written only when they
    // differ from the present ones.
    if (bottomGradient->GetHeight() != foot)
        bottomGradient->SetSize(bottomGradient->GetWidth(), foot);
    if (bottomGradient->GetY() != descriptionArea->GetY() + place - foot || bottomGradient->GetX() != left)
        bottomGradient->SetPosition(left, descriptionArea->GetY() + place - foot);
    // Turned over: it spans upwards from its position.
    const float head = std::min(kFadeHeight, shownOfCrossing(0, false));
    if (topGradient->GetHeight() != head)
        topGradient->SetSize(topGradient->GetWidth(), head);
    if (topGradient->GetY() != descriptionArea->GetY() + head || topGradient->GetX() != left)
        topGradient->SetPosition(left, descriptionArea->GetY() + head);
}

// Places the scaled parts in the order of their dependence: the play slot first, then the picture,
// which shrinks to leave room above that slot, then the description, which fills what is left
// between them. Parts that do not exist yet are skipped, so it can run at each stage of the
// building.
void ChallengesScene::Resize(float scale) {
    const bool ultraWide = Brask::Utils::IsUltraWideScreen();
    const float s = LayoutScale(scale);
    if (playSlot) {
        playSlot->SetScaleXY(s, s);
        // The slot turns about its centre, so half its scaled height keeps its lower edge on the
        // canvas's edge. At scale 0.5 on a height of 1280, the centre goes to 1280 - 61 = 1219.
        playSlot->SetPosition(0.75f * width, height - playSlot->GetScaledHeight() / 2);
    }
    if (largePicture) {
        const float top = kPictureTop - (ultraWide ? 40.0f : 0.0f);
        const float pictureScale = playSlot ? PictureScale(scale, s, top) : scale;
        largePicture->SetScaleXY(pictureScale, pictureScale);
        largePicture->SetPosition(largePicture->GetX(), largePicture->GetScaledHeight() / 2 + top);
    }
    if (descriptionLabel)
        descriptionLabel->SetFontSize2Scale(int(33 * s));
    if (detailText)
        detailText->SetScaleXY(s, s);
    if (descriptionArea && largePicture && playSlot) {
        const float top = largePicture->GetY() + largePicture->GetScaledHeight() / 2 + 10 * s;
        // On a very low canvas the picture can reach below the space left over; the bound at 0
        // keeps the height from becoming negative.
        descriptionHeight = std::max(0.0f, playSlot->GetY() - playSlot->GetScaledHeight() / 2 - 80 - top);
        descriptionArea->SetPosition(descriptionArea->GetX(), top);
        descriptionArea->SetSize(descriptionArea->GetWidth(), descriptionHeight);
        const float left = descriptionArea->GetX();
        const float bottom = top + descriptionHeight;
        // These gradient places are provisional. The FitFades call at the end of this block sets
        // the final heights and positions from the lines that are cut.
        bottomGradient->SetPosition(left, bottom - bottomGradient->GetHeight());
        topGradient->SetPosition(left, top + 75);
        detailText->SetPosition(detailText->GetX(), bottom + 25 * s);
        // The hint goes with the description's foot: left where it was built,
        // a window of another shape shows it away from the text it marks.
        scrollHint->SetPosition(left + descriptionArea->GetWidth() - 30, bottom - 60);
        if (descriptionArea->GetCanvas())
            descriptionArea->SetCanvasSize(descriptionArea->GetWidth(), descriptionLabel->GetTextHeight() + 70);
        FitFades();
    }
    if (titleLabel)
        titleLabel->SetScaleXY(std::max(s, 0.4f), std::max(s, 0.4f));
    if (Window* shown = GetWindow(); shown && shown->GetCloseBtn()) {
        Button* close = shown->GetCloseBtn().get();
        close->SetScaleXY(s, s);
        // The margin comes from the unscaled width and the button's own extent from the scaled
        // one. A button 100 by 100 at scale 0.8 lands 65 units from the right edge (40 - 80 - 25 =
        // -65) and 65 from the top.
        const float b = close->GetWidth();
        const float r = close->GetScaledWidth();
        close->SetPosition(r / 2 + shown->GetWidth() - r - b / 4, b / 4 + close->GetScaledHeight() / 2);
    }
    if (listContainer) {
        // The list shrinks only half as much as the rest: a scale of 0.6 gives 0.8. In a list area
        // 900 wide the container then covers 720 and is moved right by 90, which keeps it centred.
        const float listScale = (1 + s) / 2;
        listContainer->SetScaleXY(listScale, listScale);
        listContainer->SetPosition((listArea->GetWidth() - listArea->GetWidth() * listScale) / 2,
                                   listContainer->GetY());
    }
    if (dominationSlot) {
        dominationSlot->SetScaleXY(s, s);
        dominationSlot->SetPosition(dominationSlot->GetX(), height - dominationSlot->GetScaledHeight() / 2);
    }
}

// ---- tabs ----

Brask::Ptr<QOR::Area> ChallengesScene::MakeSwitchBut(const char* image, const char* text) {
    Brask::Ptr<QOR::Area> tab(QOR::Area::CreateImage(image));
    tab->SetBgType(QOR::Area::BgImage);
    const float tabHeight = height * 2 / 5;
    tab->SetSize(tabHeight * tab->GetImageRatio(), tabHeight);
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(VURN::FontKeys::kTitle, commonText(text).c_str(), false));
    label->SetColor(239, 189, 17, 255);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetPivot(0.5f, 0.5f);
    label->SetSize(0.75f * tabHeight, tab->GetWidth());
    label->SetFontSize2Scale(40);
    label->SetAngle(label->GetAngle() + std::numbers::pi_v<float> / 2);
    tab->Add(label.get(), tab->GetWidth() / 2 - 10, tabHeight / 2 + 10);
    return tab;
}

QOR::Area* ChallengesScene::GetTab(int set) const {
    if (set == GameSession::CS_EXPANSION)
        return expansionTab.get();
    if (set == GameSession::CS_MIX)
        return mixTab.get();
    return baseTab.get();
}

// There is one highlight for all tabs, so it has to leave the tab it lies on before it is added to
// the new front one.
void ChallengesScene::HighlightFlag(QOR::Area* tab) {
    tabHighlight->RemoveFromParent();
    tab->Add(tabHighlight.get(), 0, 0);
    tab->AcceptTap(false);
}

void ChallengesScene::ArrangeFlags(bool animated) {
    // Front tab, second, third: the front one is added last, on top.
    QOR::Area* order[3] = {baseTab.get(), mixTab.get(), expansionTab.get()};
    if (cardSet == GameSession::CS_EXPANSION)
        order[0] = expansionTab.get(), order[1] = baseTab.get(), order[2] = mixTab.get();
    else if (cardSet == GameSession::CS_MIX)
        order[0] = mixTab.get(), order[1] = expansionTab.get(), order[2] = baseTab.get();
    for (QOR::Area* tab : order) {
        tab->RemoveFromParent();
        tab->SetDrawLayer(5);
        tab->SetAnimLayer(5);
    }
    HighlightFlag(order[0]);
    // On a canvas 1800 wide with tabs of 200, x0 is 860 and the tabs start at 560, 610 and 660.
    // They overlap by 150, which is why the order in which they are added matters: the loop runs
    // from the third to the first.
    const float x0 = width / 2 - width / 45;
    const float w = baseTab->GetWidth();
    const float xs[3] = {x0 - 1.5f * w, x0 - 1.25f * w, x0 - mixTab->GetWidth()};
    for (int i = 2; i >= 0; --i) {
        contentArea->Add(order[i]);
        // The new position is set between the beginning and the commit, so the tab glides there in
        // an animation of 0.7. Without animation, as at the building, it takes its place at once.
        if (animated)
            order[i]->BeginAnimation();
        order[i]->SetPosition(xs[i], 0);
        if (animated)
            order[i]->CommitAnimation(0.7f, Brask::ANIM_EASE_LINEAR);
    }
}

// ---- frames ----

bool ChallengesScene::update(float dt) {
    const bool result = BaseScene::update(dt);
    if (!catalogue)
        return result;
    for (const Challenges::Group& group : catalogue->GetChallsByCardSet(cardSet))
        for (const Brask::Ptr<Challenge>& challenge : group)
            challenge->UpdateAnim(dt);
    UpdateVictoryEffects(dt);
    // The description may have scrolled under the fades.
    FitFades();
    return result;
}

// The particle becomes a child of the tile and so follows it while the list scrolls. Without the
// particle library or a tile the effect is left out silently, and the state changes made by the
// caller stay valid.
void ChallengesScene::AddEffect(Challenge* challenge, const char* effect, float scale, float down) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::ResParticleLib* library = resources ? resources->GetParticleLib(kParticles) : nullptr;
    if (!library || !challenge->tile)
        return;
    Brask::Ptr<QOR::Particle> particle(new QOR::Particle());
    particle->SetSize(challenge->tile->GetScaledWidth(), challenge->tile->GetScaledHeight());
    particle->SetPivot(0.5f, 0.5f);
    particle->AddEffect(library, effect, 0, 0, -1, -1);
    particle->SetDrawLayer(3);
    particle->SetAnimLayer(3);
    particle->SetScaleXY(scale, scale);
    challenge->tile->Add(particle.get(), challenge->tile->GetWidth() / 2,
                              challenge->tile->GetHeight() / 2 + down);
}

// Plays the win effect and, later, the unlock effect, each once per fill. The first two frames
// after a fill are only counted, so the time spent building the list does not advance the effect
// clock.
void ChallengesScene::UpdateVictoryEffects(float dt) {
    if (effectFrameCount < 2) {
        ++effectFrameCount;
        return;
    }
    effectClock += dt;
    Game* game = GetVURNGame();
    if (justWon && !winEffectStarted && effectClock >= kWinEffectMs) {
        // The last win is cleared only when its effect starts. A fill before that moment finds it
        // again and starts the wait anew; a later one does not repeat the effect.
        if (game)
            game->SetLastCompletedChallenge(Brask::String());
        winEffectStarted = true;
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->ScenarioComplete();
        if (justWon->tile) {
            justWon->tile->SetDrawLayer(3);
            justWon->tile->SetAnimLayer(3);
        }
        justWon->DoCompletionAnim(0.5f);
        AddEffect(justWon, "win_light", 1.4f, 0);
    }
    if (justOpened && !openEffectStarted && effectClock >= kUnlockEffectMs) {
        openEffectStarted = true;
        // The selection moves on to the opened challenge only if the won one is still selected. A
        // player who has tapped another tile in the meantime keeps that choice.
        if (justWon && selected.get() == justWon) {
            selected = justOpened;
            catalogue->SetActChall(cardSet, justOpened->id);
            UpdateDescription(false);
        }
        justOpened->DoUnlockAnim(1.2f);
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->ScenarioUnlock();
        if (game)
            game->GetAnalytics().ChallengeSelected(justOpened->id, justOpened->difficulty, true);
        AddEffect(justOpened, "grey_glass_broken", 2.85f,
                  justOpened->tile ? justOpened->tile->GetScaledHeight() : 0.0f);
    }
}

// ---- gestures ----

Brask::Ptr<Challenge> ChallengesScene::GetChallengeByImage(Brask::GestureAccepter* accepter) const {
    if (!catalogue || !accepter)
        return nullptr;
    for (const Challenges::Group& group : catalogue->GetChallsByCardSet(cardSet))
        for (const Brask::Ptr<Challenge>& challenge : group) {
            QOR::Component* tile = challenge->tile.get();
            if (!tile)
                continue;
            for (QOR::Component* at = dynamic_cast<QOR::Component*>(accepter); at; at = at->GetParent())
                if (at == tile)
                    return challenge;
        }
    return nullptr;
}

Challenges::Groups ChallengesScene::GetChallSet() const {
    return catalogue ? catalogue->GetChallsByCardSet(cardSet) : Challenges::Groups();
}

// Needs a loaded catalogue and a challenge that is not null. The choice is kept in memory only;
// the file follows when the player starts a game or leaves the screen.
void ChallengesScene::Select(const Brask::Ptr<Challenge>& challenge) {
    selected = challenge;
    catalogue->SetActChall(cardSet, challenge->id);
    UpdateDescription(false);
    if (Game* game = GetVURNGame())
        game->GetAnalytics().ChallengeSelected(challenge->id, challenge->difficulty, false);
}

// The order of the tests matters: an open dialog comes first, then the play button, the tabs,
// closing, the tiles and the description's scrolling. What none of them takes goes to the base
// scene.
bool ChallengesScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    Game* game = GetVURNGame();
    if (continueDialog && continueDialog->open) {
        // While the dialog is open, a gesture it does not use ends here, so a tap beside it cannot
        // press a tile or a tab behind it.
        if (!continueDialog->ProcessGesture(accepter, event))
            return false;
        switch (continueDialog->answer) {
        case ConfirmDialog::Closed:
            if (game)
                game->GetAnalytics().ChallengeDialogClosed();
            break;
        case ConfirmDialog::No:
            if (game)
                game->GetAnalytics().ChallengeDialogStartOver();
            continueDialog->open = false;
            continueDialog->SetVisible(false);
            StartNewChallenge();
            break;
        case ConfirmDialog::Yes:
            if (game) {
                game->GetAnalytics().ChallengeDialogContinue();
                game->GetAnalytics().ChallengeToIngame(selected->id, selected->difficulty, cardSet);
            }
            continueDialog->open = false;
            continueDialog->SetVisible(false);
            // The dialog is already closed at this point, so after a failed load the player is
            // back on the screen; the failure goes to the log only.
            if (game && !game->LoadGameFromFile(selected->id))
                Brask::ConsoleLog::Error("ChallengesScene", "the saved challenge cannot be loaded");
            break;
        }
        return true;
    }
    const bool tap = event && event->Is(Brask::TapGestureEvent_ClassName);
    if (tap && accepter && accepter == static_cast<Brask::GestureAccepter*>(playButton.get())) {
        PlayClick();
        if (selected) {
            catalogue->SetActChall(cardSet, selected->id);
            catalogue->SaveChallState(cardSet);
            DialogLoadLastGame();
        }
        return true;
    }
    if (tap && accepter) {
        for (QOR::Area* tab : {baseTab.get(), expansionTab.get(), mixTab.get()}) {
            if (accepter != static_cast<Brask::GestureAccepter*>(tab))
                continue;
            // A tap on one of the tabs moves one step along a fixed cycle, original to expansion
            // to mix and back to original, whichever of the three was hit. The list is then filled
            // without a reload, as the catalogue already holds all three lists.
            cardSet = cardSet == GameSession::CS_EXPANSION ? GameSession::CS_MIX
                      : cardSet == GameSession::CS_MIX      ? GameSession::CS_ORIGINAL
                                                            : GameSession::CS_EXPANSION;
            LoadScenariosToScrollArea(false);
            ArrangeFlags(true);
            return BaseScene::ProcessGesture(accepter, event);
        }
    }
    if (WantClose(accepter, event)) {
        // The state is written before the base scene handles the gesture, because that may already
        // close this scene.
        if (catalogue)
            catalogue->SaveChallState(cardSet);
        return BaseScene::ProcessGesture(accepter, event);
    }
    if (tap) {
        if (Brask::Ptr<Challenge> challenge = GetChallengeByImage(accepter)) {
            PlayClick();
            if (challenge != selected)
                Select(challenge);
            return true;
        }
    }
    if (event && event->Is(QOR::UIOnScrollMoveEvent::CLASS_NAME) && descriptionArea &&
        accepter == static_cast<Brask::GestureAccepter*>(descriptionArea.get())) {
        // The hint fades only once per description: it must be visible, not fading already, and
        // the scroll must be the player's own. ShowScrollSigns brings it back for the next long
        // text.
        if (!ignoreNextScroll && scrollHint && !scrollHint->IsAnimating() && scrollHint->GetColor().a != 0) {
            scrollHint->BeginAnimation();
            scrollHint->SetAlpha(0);
            scrollHint->AddAnimationKeyframe(0.5f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        }
        ignoreNextScroll = false;
        return true;
    }
    return BaseScene::ProcessGesture(accepter, event);
}

// ---- starting ----

void ChallengesScene::DialogLoadLastGame() {
    Game* game = GetVURNGame();
    if (game)
        game->GetAnalytics().ChallengePlayBtn();
    if (!selected || !selected->SaveFileExists()) {
        StartNewChallenge();
        return;
    }
    if (!continueDialog) {
        continueDialog = new ConfirmDialog(this, 1400, 400, "continue_", true);
        contentArea->Add(continueDialog.get());
    }
    continueDialog->SetTextIdentifier("load_game");
    continueDialog->SetText(commonText("continue_last_game_campaign"));
    continueDialog->SetPivot(0.5f, 0.5f);
    continueDialog->SetPosition(width / 2, height / 2);
    // The dialog is built once and used again, so the answer of an earlier round has to be reset;
    // otherwise the first gesture it handles could be taken for that old choice.
    continueDialog->answer = ConfirmDialog::Closed;
    continueDialog->open = true;
    continueDialog->SetVisible(true);
    // As large as the screen's own texts.
    const float scale = LayoutScale(GameUIScaling());
    continueDialog->SetScaleXY(scale, scale);
    if (game)
        game->GetAnalytics().ChallengeDialogOpened();
}

// Stores the challenge as the active one before it builds the config, so the choice is kept even
// when the scenario turns out to be unusable. In that case the player gets a notice, the screen
// stays and the result is false. A true result means that a start was attempted, since
// StartSession logs its own failure.
bool ChallengesScene::StartNewChallenge() {
    if (!selected || !catalogue)
        return false;
    catalogue->SetActChall(cardSet, selected->id);
    catalogue->SaveChallState(cardSet);
    Game* game = GetVURNGame();
    Brask::Ptr<SessionConfig> config = GetSessionConfig();
    if (!config) {
        if (game)
            game->ShowPopupNotification(commonText("challenge_unavailable"), kNoticeMs);
        return false;
    }
    if (game)
        game->GetAnalytics().ChallengeToIngame(selected->id, selected->difficulty, cardSet);
    StartSession(config);
    return true;
}

void ChallengesScene::StartSession(const Brask::Ptr<SessionConfig>& config) {
    Game* game = GetVURNGame();
    if (!game)
        return;
    // The old session is dropped before the new one is created, so the two do not exist side by
    // side. The new one is made the game's current session before it starts, and the local pointer
    // keeps it alive during the call.
    game->changeGameSession(nullptr, true);
    Brask::Ptr<GameSession> session(new GameSession(game));
    game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    if (!session->StartGameFromSessionConfig(config))
        Brask::ConsoleLog::Error("ChallengesScene", "the challenge describes no game that can start");
}

Brask::Ptr<SessionConfig> ChallengesScene::GetSessionConfig() {
    return selected ? MakeSessionConfig(*selected, cardSet) : nullptr;
}

// Turns a scenario file into a config that can be played. It returns null, with a log entry, when
// the file is missing, the number of seats is out of range or a seat is invalid. The card set is
// entered before the file is loaded, and values other than expansion and mix count as original.
Brask::Ptr<SessionConfig> ChallengesScene::MakeSessionConfig(const Challenge& challenge, int cardSet) {
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    const Brask::String path = Brask::String(Challenges::GetScenarioFolder(cardSet)) + challenge.id;
    config->cardSet = uint8_t(cardSet == GameSession::CS_EXPANSION || cardSet == GameSession::CS_MIX
                                  ? cardSet
                                  : GameSession::CS_ORIGINAL);
    if (!config->LoadFromFile(path.c_str(), true)) {
        Brask::ConsoleLog::Error("ChallengesScene", Brask::String::Format("no scenario file %s", path.c_str()));
        return nullptr;
    }
    // The scenario seats the opponents; the local player makes one more seat.
    const int seats = int(config->configPlayers.size()) + 1;
    if (seats < kMinSeats || seats > SessionConfig::kMaxConfigPlayers) {
        Brask::ConsoleLog::Error("ChallengesScene",
                                 Brask::String::Format("scenario %s seats %d players", path.c_str(), seats));
        return nullptr;
    }
    for (const Brask::Ptr<ConfigPlayer>& seat : config->configPlayers)
        if (!seat || !ValidSeatColour(seat->color) || seat->isThisPlayer) {
            Brask::ConsoleLog::Error("ChallengesScene",
                                     Brask::String::Format("scenario %s has an invalid seat", path.c_str()));
            return nullptr;
        }
    config->scenario = challenge.id;
    config->gameType = GameSession::GTCampaign;
    Game* game = GetVURNGame();
    // Without a game the config is returned with the scenario's own seats only, lacking version,
    // seed and local player.
    if (!game)
        return config;
    config->version = game->version;
    config->seed = int32_t(game->GetRandom().GetState());
    if (Brask::Ptr<Profile> profile = game->GetActiveVURNProfile()) {
        // The colour call comes before the local player is added, so it works on the opponents'
        // seats alone. The shuffle follows the adding, so the local player's seat takes part in
        // it.
        config->SetPlayersColorOther(profile->favouriteColor);
        config->AddConfigPlayer(profile->name, false, (Brask::Gender)profile->gender, profile->avatar,
                                profile->favouriteColor, true, false, false, false, false, 1, config->playerFlags);
    }
    config->ShuffleConfigPlayers();
    return config;
}

// ---- leaving ----

void ChallengesScene::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (event && event->Is(QOR::ProfilesMergeCompletedEvent_ClassName))
        LoadScenariosToScrollArea(true);
}

// Activating fills the list again from the files. Deactivating saves the progress and always goes
// on to the main menu, so a call with false means leaving the screen, not pausing it.
void ChallengesScene::SetSceneActive(bool value) {
    if (value) {
        LoadScenariosToScrollArea(true);
        BaseScene::SetSceneActive(true);
        return;
    }
    Game* game = GetVURNGame();
    if (catalogue) {
        // Reading the file again must not undo the player's choice here.
        const Brask::String chosen = catalogue->GetActChall(cardSet);
        // Results are read again before saving, because the file is written from this catalogue
        // and older values in it would replace newer ones on the disc. The reading also sets the
        // active challenge, so the player's choice is put back before the save.
        catalogue->ActualizeChallenges(cardSet);
        catalogue->SetActChall(cardSet, chosen);
        catalogue->SaveChallState(cardSet);
    }
    if (game)
        game->GetAnalytics().ChallengeToMenu();
    BaseScene::SetSceneActive(false);
    if (game)
        game->changeScene(Brask::Ptr<Brask::BaseScene>(MenuScene1::Create().get()));
}

// Back takes the same way as leaving the scene, including the save, and reports the key as
// handled.
bool ChallengesScene::OnBackButtonTapped() {
    SetSceneActive(false);
    return true;
}

} // namespace VURN
