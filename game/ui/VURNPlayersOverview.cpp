/*
 * Draws the column of player avatars at the right edge and a window of per-player rows that slides
 * out from it. The constructor builds the fixed frame and picks the avatar scale;
 * CreateAvatarsAndInfos then fills it with avatars, rows and backgrounds, and ends by calling
 * Actualize and Hide. Actualize refreshes the rows in two passes, measuring the blocks of all rows
 * before laying any out, so that columns line up. Show refreshes first because the open position
 * depends on the window's width. Rows are matched to playing players by index, so both lists must
 * keep the same order.
 */
#include "VURNPlayersOverview.h"

#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORUIEvents.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>
#include <cmath>

namespace VURN {

const char* const PlayersOverview::CLASS_NAME = "PlayersOverview";

namespace {

// The alpha of the overview's backgrounds on displays with screen cut-outs.
constexpr uint8_t kCutoutBgAlpha = 170;
constexpr float kAnimDuration = 0.4f;
// Room between a name plate and the window's right edge.
constexpr float kNamePlateMargin = 8;

using CPtr = Brask::Ptr<QOR::Component>;

// The drawing layer and the layer used during animation are set together, so a component keeps its
// depth while it slides.
void SetLayer(QOR::Component& c, int layer) {
    c.SetDrawLayer(layer);
    c.SetAnimLayer(layer);
}

bool TallLayout() {
    Game* game = GetVURNGame();
    return game && !game->IsWideScreen();
}

// Falls back to 2048 by 1536 when there is no game or no virtual screen, so the layout sums still
// get usable numbers.
void ScreenSize(float& width, float& height) {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    width = screen ? (float)(int)screen->canvasWidth : 2048.0f;
    height = screen ? (float)(int)screen->canvasHeight : 1536.0f;
}

bool SkipsIfaceUpdates(GameSession* session) { return session && session->ShouldSkipIfaceUpdates(); }

} // namespace

PlayersOverview::PlayersOverview() : QOR::Area(QOR::Area::BgNone) {
    GameSession* session = GetVURNGameSession();
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    const bool tall = TallLayout();
    const float u = GameUIScaling();
    float vw = 0, vh = 0;
    ScreenSize(vw, vh);
    const int n = session ? (int)session->GetAllPlayers().size() : 0;

    // Each seat asks for 160 units of height. On a tall screen 1536 high with a UI scale of 1,
    // room is 636; four seats ask for 640, so the avatar scale becomes 0.7 * 636 / 640, about
    // 0.696. If the seats fit, the scale keeps its initial value.
    float room = tall ? vh - 430 - 470 * u : vh - 430;
    float needed = 160.0f * (float)n;
    // The second test matters with no seats: room can be negative on a low screen, and the scale
    // would then be divided by zero.
    if (needed > room && needed > 0) {
        avatarScale = 0.7f * room / needed;
        needed = room;
    }
    float top = 270;
    if (!tall) {
        // Outside the tall layout the column is centred in the height left after 446 units: with
        // 1536 and four seats, (1536 - 446 - 640) / 2 = 225.
        top = (vh - 446 - needed) / 2;
        if (session && session->IsTutorial() && session->GetPlayersCount() == 2)
            top += 80;
    }
    panelWidth = cutouts ? vw - 90 : vw;
    panelHeight = vh;
    SetSize(panelWidth, panelHeight);

    if (cutouts) {
        holderTop = new QOR::Area("GameScene/avatar_holder_top_iphonex.png", QOR::Area::BgImage);
        holderTop->SetBgColor(255, 255, 255, kCutoutBgAlpha);
        holderTop->SetSize(193, 90);
    } else {
        holderTop = new QOR::Area("GameScene/avatar_holder_top.png", QOR::Area::BgImage);
        holderTop->SetSize(93, 82);
    }
    holderTop->SetPosition(panelWidth - 93, top + 10);

    avatarColumn = new QOR::Area(53, 33, 26, cutouts ? kCutoutBgAlpha : 255);
    // The column and the bottom cap are placed from the piece above them. The height of 100 is
    // provisional: CreateAvatarsAndInfos sets the real one and moves the cap after it.
    avatarColumn->SetPosition(holderTop->GetX(), holderTop->GetBottom());
    avatarColumn->SetSize(holderTop->GetWidth(), 100);
    avatarColumn->touchExtension[0] = 50;

    holderBottom = new QOR::Area("GameScene/avatar_holder_bottom.png", QOR::Area::BgImage);
    holderBottom->SetPosition(holderTop->GetX(), avatarColumn->GetBottom() - 20);
    holderBottom->SetSize(holderTop->GetWidth(), 72);
    if (cutouts)
        holderBottom->SetBgColor(255, 255, 255, kCutoutBgAlpha);

    if (cutouts) {
        arrowSlot = new QOR::Area("GameScene/player_overview_slot_iphonex.png", QOR::Area::BgImage);
        arrowSlot->SetSize(275, 191);
    } else {
        arrowSlot = new QOR::Area("GameScene/player_overview_slot.png", QOR::Area::BgImage);
        arrowSlot->SetSize(175, 136);
    }
    arrowButton = new Button("GameScene/player_overview_button.png", "GameScene/player_overview_button_pushed.png",
                             "GameScene/player_overview_button_disabled.png");
    arrowButton->SetPivot(0.5f, 0.5f);
    arrowButton->SetSize(106, 106);
    // The scene reacts to the button through GetButton.
    arrowButton->AcceptTap(true);
    arrowSlot->Add(CPtr(arrowButton.get()), 66, cutouts ? 91.0f : 68.0f);

    window = new Window(850, 150, false);
    window->SetPosition(cutouts ? panelWidth + 90 : panelWidth, top + holderTop->GetHeight() - 25);

    turnMarker = new QOR::Area("avatars/turn_pl.png", QOR::Area::BgImage);
    turnMarker->SetPosition(panelWidth - 16.5f, 0);
    turnMarker->SetSize(33, 64);
    turnMarker->SetPivot(0.5f, 0.5f);

    // The window lies one layer below the avatar column and its caps, so it slides out from under
    // them, while the turn marker lies above both.
    SetLayer(*window, 4);
    for (QOR::Area* a : {avatarColumn.get(), holderTop.get(), holderBottom.get(), arrowSlot.get()})
        SetLayer(*a, 5);
    SetLayer(*turnMarker, 6);
    for (QOR::Component* c : {(QOR::Component*)window.get(), (QOR::Component*)avatarColumn.get(),
                              (QOR::Component*)holderTop.get(), (QOR::Component*)holderBottom.get(),
                              (QOR::Component*)arrowSlot.get(), (QOR::Component*)turnMarker.get()})
        Add(CPtr(c), c->GetX(), c->GetY());
}

PlayersOverview::~PlayersOverview() = default;

bool PlayersOverview::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Area::Is(className);
}

// The avatars stand at the window's right edge, and a seat's name plate
// reaches further right than its picture: a long name ran out of the window.
void PlayersOverview::KeepNamePlateInPanel(Avatar& avatar) const {
    // Converts the limit into the avatar's own unscaled units, measured from its left edge. With
    // the limit at 2040, the avatar at x 1970, scale 0.7, width 200 and pivot 0.5, this is 70 /
    // 0.7 + 100 = 200. Position, pivot and scale must therefore be set before the call, and a
    // scale that is not positive is skipped because it cannot be divided by.
    const float scale = avatar.GetScaleX();
    if (!(scale > 0))
        return;
    const float right = panelWidth - kNamePlateMargin;
    avatar.KeepNamePlateLeftOf((right - avatar.GetX()) / scale + avatar.GetWidth() * avatar.GetPivot().x);
}

void PlayersOverview::CreateAvatarsAndInfos() {
    GameSession* session = GetVURNGameSession();
    const std::vector<Brask::Ptr<Player>> players =
        session ? session->GetAllPlayers() : std::vector<Brask::Ptr<Player>>{};
    const float u = GameUIScaling();
    const float S = avatarScale;
    // Everything from an earlier call is detached before the lists are cleared, so the method can
    // be repeated without leaving old avatars or rows on screen.
    for (const Brask::Ptr<Avatar>& avatar : avatars)
        avatar->RemoveFromParent();
    avatars.clear();
    for (const Brask::Ptr<PlayerOverview>& row : rows)
        row->RemoveFromParent();
    for (const Brask::Ptr<QOR::Area>& background : rowBackgrounds)
        background->RemoveFromParent();
    rows.clear();
    rowBackgrounds.clear();

    int inGame = 0;
    for (const Brask::Ptr<Player>& p : players)
        inGame += p->resigned ? 0 : 1;
    const float d = Brask::Utils::IsUltraWideScreen() ? 20.0f : 49.0f;
    // Only players still in the game count for the column's height; resigned ones take no part in
    // it. The bottom cap, the arrow slot and, in Actualize, the window's height all follow from
    // this value, so it is set first.
    avatarColumn->SetHeight(S * (228.0f * (float)inGame - d));
    holderBottom->SetY(avatarColumn->GetBottom());

    arrowSlot->SetScaleXY(u, u);
    arrowSlot->SetPosition(PlacedArrowSlotX(), holderBottom->GetBottom() - arrowSlot->GetHeight() / 2);

    const bool online = session && session->GetSessionConfig() && session->GetSessionConfig()->isOnline;
    // y runs down the panel for avatars and r down the window for rows. Both advance by the same
    // steps, which keeps each row level with its avatar.
    float y = holderTop->GetBottom() + 50;
    float r = 7;
    float widest = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        Player* p = players[i].get();
        Brask::Ptr<Avatar> avatar(new Avatar());
        avatar->SetFromPlayer(p, true);
        avatar->SetPivot(0.5f, 0.5f);
        avatar->SetPosition(avatarColumn->GetX() + 15, y);
        avatar->SetVisibleOnlineStatus(online);
        avatar->SetVisibleStrength(strengthVisible);
        SetLayer(*avatar, 5);
        Add(CPtr(avatar.get()), avatar->GetX(), avatar->GetY());
        avatars.push_back(avatar);
        // SetTurnPlayer finds the avatar through the player, so the player must be given the new
        // one at each rebuild.
        p->SetPlayerAvatar(avatar);
        // A resigned player gets a smaller avatar without an online mark and no row. Its step of
        // 171 is three quarters of the usual 228, matching the 0.75 in its scale.
        if (p->resigned) {
            avatar->SetScaleXY(0.75f * S, 0.75f * S);
            KeepNamePlateInPanel(*avatar);
            avatar->SetVisibleOnlineStatus(false);
            y += 171 * S;
            r += 171 * S;
            continue;
        }
        avatar->SetScaleXY(S, S);
        KeepNamePlateInPanel(*avatar);
        Brask::Ptr<PlayerOverview> row(new PlayerOverview(p));
        row->SetPivot(0, 0);
        row->SetPosition(window->GetWidth() - row->GetWidth(), r);
        rows.push_back(row);
        widest = std::max(widest, row->GetWidth());
        Brask::Ptr<QOR::Area> background(new QOR::Area(QOR::Area::BgColor));
        background->SetSize(widest, 150);
        background->SetPivot(0.5f, 0.5f);
        background->SetPosition(window->GetWidth() / 2, r + 14 + row->GetHeight() / 2);
        rowBackgrounds.push_back(background);
        y += 228 * S;
        r += 228 * S;
        // Leaves a gap after a playing seat that is followed by a resigned one; the arrow slot
        // hangs from the bottom cap at about this height.
        if (i + 1 < players.size() && players[i + 1]->resigned) {
            y += 136 * u;
            r += 136 * u;
        }
    }
    Actualize();
    Hide();
}

void PlayersOverview::Actualize() {
    GameSession* session = GetVURNGameSession();
    if (!session || SkipsIfaceUpdates(session))
        return;
    // Takes only the players still in the game, the same ones that got a row when the rows were
    // built. After a resignation this list is shorter than rows, so the smaller count limits the
    // loops.
    std::vector<Brask::Ptr<Player>> playing;
    session->GetPlayingPlayers(playing);
    const int age = session->GetCurrentAge();
    float S = 0, A = 0, W = 0, P = 0;
    bool anyNow = false, anyBefore = false;
    const size_t count = std::min(playing.size(), rows.size());
    for (size_t k = 0; k < count; ++k) {
        Player* p = playing[k].get();
        PlayerOverview& row = *rows[k];
        // Detached here and added again in the second pass, once the common widths and the new
        // position are known.
        row.RemoveFromParent();
        row.CreateActions(p);
        row.CreateSmiles(p);
        row.CreateWonders(p);
        row.CreatePactsAndAggressions(p);
        auto width = [](QOR::Area* block) { return block ? block->GetWidth() : 0.0f; };
        A = std::max(A, width(row.GetActionsBlock()));
        S = std::max(S, width(row.GetSmilesBlock()));
        W = std::max(W, width(row.GetWondersBlock()));
        P = std::max(P, width(row.GetPactsBlock()));
        if (const PlayerImage* image = p->GetPlayerImage()) {
            for (const Brask::Ptr<CivInHand>& entry : image->civilHand)
                if (entry->civil) {
                    // Any player's card is enough, since the cards column has one width for all
                    // rows. In age 2, cards of ages 2 and 1 are noticed and older ones are not.
                    anyNow |= entry->civil->GetAge() == age;
                    anyBefore |= entry->civil->GetAge() == age - 1;
                }
            for (const MilInHand& entry : image->militaryHand)
                if (entry.military) {
                    anyNow |= entry.military->GetAge() == age;
                    anyBefore |= entry.military->GetAge() == age - 1;
                }
        }
        QOR::Area& background = *rowBackgrounds[k];
        background.RemoveFromParent();
        const uint32_t colour = p->GetPlayerColorAsIwColour();
        // Unpacks the colour from its lowest byte upwards and ignores the highest: 0xFF204080
        // gives 128, 64, 32. The alpha is fixed at 20 to leave only a faint tint behind the row.
        background.SetBgColor(CIwColour((uint8_t)(colour & 0xFF), (uint8_t)((colour >> 8) & 0xFF),
                                      (uint8_t)((colour >> 16) & 0xFF), 20));
    }
    // Rows of seats gone stay empty: left in the window, the last of them
    // would go on showing a seat that has left the game, or the seat that
    // moved up into the row above.
    for (size_t k = count; k < rows.size(); ++k) {
        rows[k]->RemoveAllChildren();
        rows[k]->RemoveFromParent();
        rowBackgrounds[k]->RemoveFromParent();
    }
    // Room for two ages of cards is 110, for either one alone 50, and without such cards the
    // column closes to 0.
    cardsColumnWidth = anyNow && anyBefore ? 110.0f : (anyNow || anyBefore) ? 50.0f : 0.0f;
    Brask::Ptr<GameScene> scene = GetSessionScene();
    const float u = scene ? scene->GetUIScaling() : 1.0f;
    for (size_t k = 0; k < count; ++k) {
        PlayerOverview& row = *rows[k];
        QOR::Area& background = *rowBackgrounds[k];
        row.UpdateData(playing[k].get(), S, A, W, cardsColumnWidth, P);
        // The row is measured unscaled and shown scaled: a width of 900 at scale 1.2 needs 1080,
        // plus 70 for the frame, so 1150.
        window->SetSize(70 + row.GetWidth() * u, avatarColumn->GetHeight() + 62);
        background.SetSize(row.GetWidth() + 10, background.GetHeight());
        background.SetX(window->GetWidth() / 2);
        background.SetScaleXY(u, u);
        row.SetScaleXY(u, u);
        // The row's pivot is its top left corner while the background's is its middle, so the row
        // takes the background's edges. They are read only after the background has its size,
        // place and scale; the background is then added first and lies behind the row.
        row.SetPosition(background.GetLeft(), background.GetTop());
        window->Add(CPtr(&background), background.GetX(), background.GetY());
        window->Add(CPtr(&row), row.GetX(), row.GetY());
    }
}

void PlayersOverview::Slide(float windowX, float rotation) {
    // Clears a slide still under way, so opening and closing in quick succession does not leave
    // two animations pulling at the window. The arrow is treated alike and turns in the same 0.4
    // seconds.
    window->clearAnimations();
    window->BeginAnimation();
    window->SetX(windowX);
    window->AddAnimationKeyframe(kAnimDuration, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    arrowButton->clearAnimations();
    arrowButton->BeginAnimation();
    arrowButton->SetAngle(rotation);
    arrowButton->AddAnimationKeyframe(kAnimDuration, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void PlayersOverview::Hide() {
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    // With cut-outs the closed window starts at panelWidth + 90, which is the full canvas width,
    // so it is wholly off screen. Otherwise its left edge hides under the column: on a canvas 2048
    // wide the column starts at 1955 and is 93 wide, giving 1986.
    Slide(cutouts ? panelWidth + 90 : avatarColumn->GetX() + avatarColumn->GetWidth() / 3, 0);
}

void PlayersOverview::Show() {
    Actualize();
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    // Puts the window's right edge a third of the way into the column. With the column at 1955 and
    // a window 1000 wide, x is 986 and the right edge 1986; cut-outs move it 90 further left. The
    // arrow makes half a turn to point back.
    Slide(avatarColumn->GetX() - window->GetWidth() + avatarColumn->GetWidth() / 3 - (cutouts ? 90.0f : 0.0f),
          3.14159f);
}

// At the right edge, the slot's scaled width in, beside the cut-outs of a
// notched display.
float PlayersOverview::PlacedArrowSlotX() const {
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    // On a canvas 2048 wide without cut-outs, a slot 175 wide at scale 1.2 stands at 2048 - 210 +
    // 23 = 1861. The scale must be set before this is called.
    return panelWidth - arrowSlot->GetWidth() * arrowSlot->GetScaleX() + 23 + (cutouts ? 100.0f : 0.0f);
}

// Shown again, the slot stands its unscaled width in from the right edge.
float PlayersOverview::ShownArrowSlotX() const { return panelWidth - arrowSlot->GetWidth() + 23; }

void PlayersOverview::SetVisibleArrowButton(bool visible, bool animated) {
    const float x = visible ? ShownArrowSlotX() : 0.0f;
    // Made visible before it moves, so that an animated return can be seen.
    if (visible)
        arrowSlot->SetVisible(true);
    if (animated) {
        arrowSlot->BeginAnimation();
        arrowSlot->SetX(x);
        arrowSlot->CommitAnimation(0.7f, Brask::ANIM_EASE_LINEAR);
    } else {
        arrowSlot->SetX(x);
    }
    if (!visible)
        arrowSlot->SetVisible(false);
}

void PlayersOverview::SetVisibleStrength(bool visible, bool) {
    // Remembered as well as applied, because CreateAvatarsAndInfos builds new avatars and gives
    // them this setting.
    strengthVisible = visible;
    for (const Brask::Ptr<Avatar>& avatar : avatars)
        avatar->SetVisibleStrength(visible);
}

void PlayersOverview::SetTurnPlayer(Player* player) {
    // A null player, or one without an avatar, leaves the marker where it was. Avatar and marker
    // share the panel as parent, so their heights compare directly.
    turnPlayer = player;
    Brask::Ptr<Avatar> avatar = player ? player->GetPlayerAvatar() : nullptr;
    if (avatar)
        turnMarker->SetY(avatar->GetY() - 20);
}

float PlayersOverview::GetAvatarsWidth() const {
    // Never less than 150, even before any avatar exists; wider avatars count at their scaled
    // width.
    float widest = 150;
    for (const Brask::Ptr<Avatar>& avatar : avatars)
        widest = std::max(widest, avatar->GetWidth() * avatar->GetScaleX());
    return widest;
}

void PlayersOverview::RegisterAvatarGestures(GameScene* scene) {
    // Reaches only the avatars present at this moment; after CreateAvatarsAndInfos has replaced
    // them, the new ones need another call.
    for (const Brask::Ptr<Avatar>& avatar : avatars) {
        avatar->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, scene);
        avatar->Enable();
    }
}

} // namespace VURN
