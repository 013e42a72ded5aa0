// The open sessions' cards: which sessions take room, the setting icons,
// the seat squares (own seat, reservations, optional seats, online state),
// the reservation frame, a recycled card, and the order of open sessions.
#include "LobbyCardsWorld.h"

#include "QORBMLabel.h"
#include "VURNLobbyOpenedSessionsComparator.h"
#include "VURNOpenVURNSessionAdapter.h"
#include "VURNOpenVURNSessionArea.h"

#include <algorithm>

namespace {

using LobbyCardsTest::kMe;

// Builds open-session cards from YAML records and compares their icons, seats, frame and geometry
// with expected values. A test adds records to the shared session list, Card hands that list to
// the adapter and asks for the card at a position, and the checks read the card's public parts.
// The adapter works for user 2001, so a record mentioning that id tests the "mine" side of a rule.
// The last test leaves cards aside and sorts the sessions with the lobby's comparator.
class OpenCards : public LobbyCardsTest::World {
protected:
    VURN::OpenVURNSessionArea* Card(int position, QOR::Component* recycled = nullptr, bool selected = false) {
        adapter.SetList(&sessions);
        // The member keeps a reference to the card, so the raw pointer returned below stays usable
        // until the next call replaces it.
        view = adapter.GetComponent(position, recycled, list.get(), selected);
        return static_cast<VURN::OpenVURNSessionArea*>(view.get());
    }

    VURN::OpenVURNSessionAdapter adapter{kMe, nullptr, nullptr};
    Brask::Ptr<QOR::Component> view;
};

TEST_F(OpenCards, TheFastestSessionsAreLeftOutBelowRankTenUnlessReserved) {
    const struct {
        int rank;
        bool reserved;
        // Ranks 9 and 10 stand on both sides of the limit; the third row keeps rank 9 and adds a
        // reservation for 2001, which alone brings the card back.
        bool shown;
    } cases[] = {{9, false, false}, {10, false, true}, {9, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << (c.reserved ? " reserved" : ""));
        sessions.clear();
        // SetUp signs in with rank 12, which would show every row, so the rank is set before the
        // card is asked for.
        profile->onlineAccount->rank = c.rank;
        AddSession(std::string("{sessionID: 5, sessionName: Fast, ownerID: 3001, maxPlayers: 2, is_live: true, "
                               "settings: {speed: superBlitz}") +
                       (c.reserved ? ", reservations: {'2001': {login: ann, slotID: 1}}}" : "}"),
                   QOR::MultiplayerSession::OPEN);
        adapter.SetList(&sessions);
        float width = 0, height = 0;
        adapter.GetComponentSize(0, width, height, list.get(), false);
        const float s = game->GetUIScaling();
        // The scaled height has a floor of 210: at scale 1 it is 250, at scale 0.8 the product is
        // 200 and 210 is used. A session left out takes no height at all.
        EXPECT_FLOAT_EQ(height, c.shown ? std::max(250 * s, 210.0f) : 0.0f);
        // A left-out session still yields a card, because the adapter is asked for one at each
        // position; it is flattened by a vertical scale of 0.
        EXPECT_FLOAT_EQ(Card(0)->GetScaleY(), c.shown ? 1.0f : 0.0f);
    }
}

TEST_F(OpenCards, TheIconRowShowsOnlyWhatDiffersFromTheUsualGame) {
    // The first two rows expect the same picture: naming the usual card set and rules must look
    // like not naming them. The start icon works the other way round from its setting and appears
    // when auto_start is false.
    const struct {
        const char* settings;
        bool autoStart;
        const char* rules; // null: hidden
        const char* speed;
        bool start;
        const char* cardSet; // null: hidden
    } cases[] = {
        {"{card_set: original, rules_events: digital}", true, nullptr, "settings/speed_endless.png", false, nullptr},
        {"{}", true, nullptr, "settings/speed_endless.png", false, nullptr},
        {"{card_set: mix, rules_events: boardgame, speed: asyncLong}", false, "settings/rules_boardgame.png",
         "settings/speed_async_long.png", true, "settings/card_set_mix.png"},
        {"{card_set: rebalanced, speed: liveBlitz}", true, nullptr, "settings/speed_live_blitz.png", false,
         "settings/card_set_rebalanced.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        sessions.clear();
        AddSession(std::string("{sessionID: 6, sessionName: Icons, ownerID: 3001, maxPlayers: 2, auto_start: ") +
                       (c.autoStart ? "true" : "false") + ", settings: " + c.settings + "}",
                   QOR::MultiplayerSession::OPEN);
        VURN::OpenVURNSessionArea* card = Card(0);
        EXPECT_EQ(card->rulesIcon->IsVisible(), c.rules != nullptr);
        if (c.rules) {
            // Textures are compared by pointer, so the card must hold the very object the resource
            // manager returns for that name.
            EXPECT_EQ(card->rulesIcon->GetTexture(), Picture(c.rules));
        }
        EXPECT_TRUE(card->speedIcon->IsVisible());
        EXPECT_EQ(card->speedIcon->GetTexture(), Picture(c.speed));
        EXPECT_EQ(card->startIcon->IsVisible(), c.start);
        EXPECT_EQ(card->cardSetIcon->IsVisible(), c.cardSet != nullptr);
        if (c.cardSet) {
            EXPECT_EQ(card->cardSetIcon->GetTexture(), Picture(c.cardSet));
        }
        // The rules icon is hidden in three of the four rows, and the speed icon must not slide
        // into its place.
        EXPECT_FLOAT_EQ(card->speedIcon->GetX(), 50) << "each icon keeps its place";
        EXPECT_FLOAT_EQ(card->iconRow->GetY(), card->nameLabel->GetBottom() + 10);
    }
}

TEST_F(OpenCards, SeatsShowWhoSitsWhereAndWhatIsFree) {
    // Owner 3001 in the lobby, me, then a seat reserved for bob, then an
    // optional one; two seats required.
    AddSession("{sessionID: 7, sessionName: Seats, ownerID: 3001, maxPlayers: 4, "
               "users: [{userID: 3001, login: cid, online_state: in_lobby}, "
               "{userID: 2001, login: ann, online_state: in_lobby}], "
               "slots: [{id: 0, user_id: 3001}, {id: 1, user_id: 2001}, {id: 2}, {id: 3}], "
               "reservations: {'3002': {login: bob, slotID: 2}}}",
               QOR::MultiplayerSession::OPEN);
    // Asked for as selected, so that the frame check at the end can tell the selected frame from
    // the reserved one.
    VURN::OpenVURNSessionArea* card = Card(0, nullptr, true);
    // Squares start at 40 and stand 60 apart, so seat 2 is at 40 + 2 * 60 = 160. My own square is
    // larger, 56.5 against 50, and sits at 102 instead of 100. The reserved third seat is fully
    // opaque although two seats are enough to play; the free fourth one is faded to alpha 80.
    const struct {
        const char* square;
        float x, side;
        uint8_t alpha;
        const char* icon; // null: hidden
    } seats[] = {
        {"lobby/player_slot_opt.png", 40, 50, 255, "avatars/status_green.png"},
        {"lobby/player_slot_this.png", 102, 56.5f, 255, "avatars/status_me.png"},
        {"lobby/player_slot_res.png", 160, 50, 255, nullptr},
        {"lobby/player_slot_opt.png", 220, 50, 80, nullptr},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QOR::Area& square = *card->seatFrames[size_t(i)];
        QOR::Area& icon = *card->seatMarkers[size_t(i)];
        EXPECT_EQ(square.GetParent(), card->seatStrip.get());
        EXPECT_TRUE(square.IsVisible());
        EXPECT_EQ(square.GetTexture(), Picture(seats[i].square));
        EXPECT_FLOAT_EQ(square.GetX(), seats[i].x);
        EXPECT_FLOAT_EQ(square.GetY(), 45);
        EXPECT_FLOAT_EQ(square.GetWidth(), seats[i].side);
        EXPECT_EQ(square.GetColor().a, seats[i].alpha);
        EXPECT_EQ(icon.IsVisible(), seats[i].icon != nullptr);
        if (seats[i].icon) {
            EXPECT_EQ(icon.GetTexture(), Picture(seats[i].icon));
        }
    }
    EXPECT_EQ(card->background->GetTexture(), Picture("lobby/basic_frame_selected.png"))
        << "a seat reserved for somebody else changes only its square";
}

// The reservation's key is my user id and its slot 1 has no user, which together make the seat
// mine to take. The frame must win over the selected one, hence both values of selected. Unlike a
// seat reserved for somebody else, this one also carries a marker.
TEST_F(OpenCards, AnEmptySeatReservedForMeTurnsTheWholeFrame) {
    AddSession("{sessionID: 8, sessionName: Mine, ownerID: 3001, maxPlayers: 2, "
               "users: [{userID: 3001, login: cid, online_state: offline}], slots: [{id: 0, user_id: 3001}, {id: 1}], "
               "reservations: {'2001': {login: ann, slotID: 1}}}",
               QOR::MultiplayerSession::OPEN);
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        VURN::OpenVURNSessionArea* card = Card(0, nullptr, selected);
        EXPECT_EQ(card->background->GetTexture(), Picture("lobby/basic_frame_res.png"));
        EXPECT_EQ(card->seatFrames[1]->GetTexture(), Picture("lobby/player_slot_res.png"));
        EXPECT_TRUE(card->seatMarkers[1]->IsVisible());
        EXPECT_EQ(card->seatMarkers[1]->GetTexture(), Picture("avatars/status_reserved.png"));
        EXPECT_EQ(card->seatMarkers[0]->GetTexture(), Picture("avatars/status_red.png")) << "offline";
    }
}

TEST_F(OpenCards, ARecycledCardShowsNothingBeyondTheNewSessionsSeats) {
    AddSession("{sessionID: 9, sessionName: Four, ownerID: 2001, maxPlayers: 4, "
               "users: [{userID: 2001, login: ann, online_state: in_lobby}], slots: [{id: 0, user_id: 2001}]}",
               QOR::MultiplayerSession::OPEN);
    // This record has neither users nor slots, so whatever a seat still shows of a player after
    // recycling must come from the first session.
    AddSession("{sessionID: 10, sessionName: Two, ownerID: 3001, maxPlayers: 2}", QOR::MultiplayerSession::OPEN);
    VURN::OpenVURNSessionArea* card = Card(0);
    // Seat 3 has to be showing first, or finding it hidden after recycling would prove nothing.
    ASSERT_TRUE(card->seatFrames[3]->IsVisible());
    // A second reference keeps the first card alive while Card assigns the new result to the
    // member that held it.
    const Brask::Ptr<QOR::Component> first = view;
    VURN::OpenVURNSessionArea* again = Card(1, first.get());
    ASSERT_EQ(again, card) << "the same card, recycled";
    EXPECT_FLOAT_EQ(card->seatFrames[0]->GetWidth(), 50) << "no longer my seat";
    EXPECT_FALSE(card->seatMarkers[0]->IsVisible());
    // Seats 2 and 3 exist in the four-player session but not in the two-player one. They must lose
    // width and texture too, not just visibility.
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(card->seatFrames[size_t(i)]->IsVisible());
        EXPECT_FLOAT_EQ(card->seatFrames[size_t(i)]->GetWidth(), 0);
        EXPECT_EQ(card->seatFrames[size_t(i)]->GetTexture(), nullptr);
        EXPECT_FALSE(card->seatMarkers[size_t(i)]->IsVisible());
    }
    EXPECT_STREQ(card->nameLabel->GetText(), "Two");
}

TEST_F(OpenCards, CardsSitInTheListAndFollowTheInterfaceScale) {
    AddSession("{sessionID: 11, sessionName: 'a<b&c', ownerID: 3001, maxPlayers: 2}", QOR::MultiplayerSession::OPEN);
    list->SetDrawLayer(4);
    VURN::OpenVURNSessionArea* card = Card(0);
    const float s = game->GetUIScaling(), h = std::max(250 * s, 210.0f);
    EXPECT_FLOAT_EQ(card->GetWidth(), 1200);
    EXPECT_FLOAT_EQ(card->GetHeight(), h);
    // One layer above the list, which was put on 4.
    EXPECT_EQ(card->GetDrawLayer(-999), 5);
    EXPECT_FLOAT_EQ(card->background->GetX(), 13);
    // The background leaves 13 on either side: 1200 - 26 = 1174.
    EXPECT_FLOAT_EQ(card->background->GetWidth(), 1200 - 26);
    EXPECT_FLOAT_EQ(card->seatStrip->GetScaleX(), s);
    // The seat strip is 270 wide before scaling and is centred in the background: at scale 1 that
    // is (1174 - 270) / 2 = 452. Its top follows the card's height, 250 - 26 - 81 = 143.
    EXPECT_FLOAT_EQ(card->seatStrip->GetX(), (1200 - 26 - 270 * s) / 2);
    EXPECT_FLOAT_EQ(card->seatStrip->GetY(), h - 26 - 81 * s);
    // The label is in rich text mode, where a bare "<" or "&" could be read as markup, so the card
    // has to escape the name for it to show as typed.
    EXPECT_STREQ(card->nameLabel->GetText(), "a&lt;b&amp;c") << "the name shows as typed";
    EXPECT_EQ(card->nameLabel->GetTextMode(), Brask::TEXT_MODE_RICH);
}

TEST_F(OpenCards, LiveSessionsComeFirstAndEqualOnesKeepTheirOrder) {
    // All four joinable by me: two turn-based, then two live.
    for (int id : {21, 22, 23, 24})
        AddSession("{sessionID: " + std::to_string(id) + ", sessionName: S" + std::to_string(id) +
                       ", ownerID: 3001, maxPlayers: 2, is_live: " + (id > 22 ? "true" : "false") +
                       ", users: [{userID: 3001, login: cid, online_state: in_lobby}], "
                       "slots: [{id: 0, user_id: 3001}, {id: 1}]}",
                   QOR::MultiplayerSession::OPEN);
    VURN::LobbyOpenedSessionsComparator order;
    // The sort returns positions and leaves the sessions where they are. With 21 and 22 turn-based
    // and 23 and 24 live it gives {2, 3, 0, 1}; equal sessions keep the order they were added in.
    const std::vector<size_t> permutation = QOR::UIListAdapter::SortPermutation(
        sessions, [&](const Brask::Ptr<QOR::MultiplayerSession>& a, const Brask::Ptr<QOR::MultiplayerSession>& b) {
            return order.Compare(a, b);
        });
    std::vector<int> ids;
    for (size_t i : permutation)
        ids.push_back(sessions[i]->GetSessionId().id);
    EXPECT_EQ(ids, (std::vector<int>{23, 24, 21, 22}));
}

} // namespace
