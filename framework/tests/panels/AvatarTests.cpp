// Avatars: the online state from the engine's state, the label band and
// its colours, login names as plain text, and derived avatars that draw
// their own label.
#include "QORAvatar.h"
#include "WidgetFixture.h"

#include <tuple>

using Brask::Ptr;
using QOR::Avatar;

namespace {

// Checks an avatar through its getters after each setter, with no drawing, so the expected values
// are plain numbers and strings. Engine state and session id go in through SetOnlineState or
// LoadFromOnlineAccount and come out as the avatar's own state, label colour and file.
// PictureAvatar switches labelHandling off in its constructor, which lets the last test show which
// updates still happen when the label is not managed. Each test builds its own avatar and calls
// SetSize before it looks at the label or the padding.
class PictureAvatar : public Avatar {
public:
    PictureAvatar() { labelHandling = false; }
};

class Avatars : public WidgetTest::Fixture {};

TEST_F(Avatars, ANewAvatarIsOfflineAndBlue) {
    Ptr<Avatar> avatar(new Avatar());
    EXPECT_EQ(Avatar::OFFLINE, avatar->GetOnlineState());
    EXPECT_EQ(Brask::COLOR_BLUE, avatar->GetAvatarColor());
    EXPECT_TRUE(avatar->GetAvatarFile().isEmpty());
    EXPECT_TRUE(avatar->Is(Avatar::CLASS_NAME));
    EXPECT_TRUE(avatar->Is(QOR::UITextButton::CLASS_NAME));
}

TEST_F(Avatars, TheEnginesStateMapsToTheAvatarsAndColoursTheLabel) {
    using Engine = Brask::BraskOnlineState::OnlineState;
    // (engine state, in this session, state, background)
    const std::tuple<int, bool, Avatar::OnlineState, CIwColour> cases[] = {
        {Brask::BraskOnlineState::IN_SESSION, false, Avatar::ELSEWHERE, CIwColour(128, 82, 21, 255)},
        {Brask::BraskOnlineState::IN_SESSION, true, Avatar::IN_THIS_SESSION, CIwColour(128, 82, 21, 255)},
        {Brask::BraskOnlineState::IN_LOBBY, true, Avatar::IN_LOBBY, CIwColour(17, 102, 17, 255)},
        {Brask::BraskOnlineState::IN_GAME, true, Avatar::ELSEWHERE, CIwColour(128, 82, 21, 255)},
        {Brask::BraskOnlineState::OFFLINE, false, Avatar::OFFLINE, CIwColour(128, 21, 21, 255)},
        {9, true, Avatar::OFFLINE, CIwColour(128, 21, 21, 255)},
    };
    // The session flag matters in this table just for IN_SESSION, where it turns ELSEWHERE into
    // IN_THIS_SESSION; IN_LOBBY and IN_GAME are given with true and do not become IN_THIS_SESSION.
    // The row with 9 expects the offline state and colour even though its flag is true.
    for (const auto& [engine, here, state, colour] : cases) {
        Ptr<Avatar> avatar(new Avatar());
        avatar->SetSize(100, 100);
        avatar->SetOnlineState(Engine(engine), here);
        EXPECT_EQ(state, avatar->GetOnlineState()) << "engine state " << engine;
        QOR::BMLabel* label = avatar->GetTextLabel();
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QOR::Area::BgColor, label->GetBgType());
        // Red and green are enough to tell the three backgrounds apart: 128 and 82 in a session or
        // game, 17 and 102 in the lobby, 128 and 21 offline.
        EXPECT_EQ(colour.r, label->GetBgColor().r) << "engine state " << engine;
        EXPECT_EQ(colour.g, label->GetBgColor().g) << "engine state " << engine;
    }
}

TEST_F(Avatars, TheLabelIsABand100High) {
    const std::pair<float, float> cases[] = {{100, 0}, {60, -20}, {140, 20}};
    // The padding is half of what the avatar's height differs from 100, so the label keeps its
    // height: 60 gives (60 - 100) / 2 = -20 at top and bottom, and 60 + 20 + 20 = 100. A negative
    // padding lets the band reach beyond a low avatar.
    for (const auto& [height, pad] : cases) {
        Ptr<Avatar> avatar(new Avatar());
        avatar->SetSize(80, height);
        EXPECT_FLOAT_EQ(pad, avatar->GetPadding().top.value) << height;
        EXPECT_FLOAT_EQ(pad, avatar->GetPadding().bottom.value) << height;
        EXPECT_FLOAT_EQ(0, avatar->GetPadding().left.value);
        EXPECT_FLOAT_EQ(100, avatar->GetTextLabel()->GetHeight()) << height;
        EXPECT_FLOAT_EQ(80, avatar->GetTextLabel()->GetWidth());
    }
}

TEST_F(Avatars, AnAccountGivesNameFileAndStateWithTheNameAsPlainText) {
    Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
    // The login carries markup on purpose: the label must hold the tags letter for letter, which
    // the text mode below makes sure are shown and not interpreted.
    account->login = "<div color='ff0000'>Mal</div>";
    account->avatar = "avatars/owl.png";
    account->onlineState = Brask::BraskOnlineState::IN_SESSION;
    account->sessionId = 77;
    Ptr<Avatar> avatar(new Avatar());
    avatar->SetSize(100, 100);
    // The id passed here is the session the viewer is in; it equals the account's sessionId of 77,
    // and so the state is IN_THIS_SESSION and not ELSEWHERE.
    avatar->LoadFromOnlineAccount(account.get(), Brask::SessionId(77));
    EXPECT_EQ(Avatar::IN_THIS_SESSION, avatar->GetOnlineState());
    EXPECT_STREQ("avatars/owl.png", avatar->GetAvatarFile().c_str());
    EXPECT_STREQ(account->login.c_str(), avatar->GetTextLabel()->GetText());
    EXPECT_EQ(Brask::TEXT_MODE_PLAIN, avatar->GetTextLabel()->GetTextMode()) << "outside text is never markup";
    EXPECT_TRUE(avatar->GetTextLabel()->IsVisible());

    // A null account is accepted and leaves what was loaded before in place.
    avatar->LoadFromOnlineAccount(nullptr, Brask::SessionId(77));
    EXPECT_STREQ("avatars/owl.png", avatar->GetAvatarFile().c_str());
    avatar->ClearAvatar();
    EXPECT_FALSE(avatar->GetTextLabel()->IsVisible());
    EXPECT_EQ(Avatar::IN_THIS_SESSION, avatar->GetOnlineState()) << "clearing keeps file, colour and state";
}

TEST_F(Avatars, WithoutLabelHandlingOnlyTheFileAndStateAreKept) {
    Ptr<PictureAvatar> avatar(new PictureAvatar());
    avatar->SetSize(100, 60);
    // An avatar that does not handle its label may have none at all, so the label is checked for
    // null before each use in this test.
    const QOR::BMLabel* label = avatar->GetTextLabel();
    const std::string before = label ? label->GetText() : "";
    avatar->SetLoginName("Zed");
    avatar->SetOnlineState(Avatar::IN_LOBBY);
    EXPECT_FALSE(avatar->CheckDefaultName());
    EXPECT_EQ(Avatar::IN_LOBBY, avatar->GetOnlineState());
    // With a managed label a height of 60 would give -20 here, as in the band test above.
    EXPECT_FLOAT_EQ(0, avatar->GetPadding().top.value) << "the label is left alone";
    if (label) {
        EXPECT_EQ(before, label->GetText());
        EXPECT_NE(QOR::Area::BgColor, label->GetBgType());
    }
    Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
    account->avatar = "a.png";
    account->onlineState = Brask::BraskOnlineState::OFFLINE;
    // The state was IN_LOBBY until now, so OFFLINE afterwards proves that the account's state was
    // applied and is not a leftover or a default.
    avatar->LoadFromOnlineAccount(account.get(), Brask::SessionId(1));
    EXPECT_STREQ("a.png", avatar->GetAvatarFile().c_str());
    EXPECT_EQ(Avatar::OFFLINE, avatar->GetOnlineState());
}

} // namespace
