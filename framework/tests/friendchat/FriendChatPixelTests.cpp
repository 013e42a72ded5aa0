// The friend scene drawn for real (OpenGL through Mesa's software renderer,
// SDL's offscreen driver), laid out at 2000 x 1600 and shown at a fifth,
// saved beside the test program for a person to look at: the panel slid in
// over a screen with a friend's chat open beside it, and the no-account
// dialog over the screen.
#include "FriendPanelFixture.h"
#include "GLFrameFixture.h"

#include "QORFriendScene.h"
#include "QORIngameChatLine.h"

using Brask::Ptr;
using ComponentTest::Pixel;

namespace {

// Adds real drawing to the panel fixture. The tests drive the scenes at full size through taps,
// then DrawAndSave draws both roots scaled down, and single pixels are compared with expected
// colours.
class FriendChatPixels : public ComponentTest::GLFrameFixture<FriendChatTest::PanelFixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<FriendChatTest::PanelFixture>::SetUp();
        Manager().SetDefaultFont("#sans");
        // Goes over the addresses of the fields, so that the settings themselves change and not
        // copies of the strings.
        for (Brask::String* font : {&settings->nameFont, &settings->chatLineFont})
            *font = "#sans";
        // The screen below: a plain blue stands for the menu.
        below = QOR::Area::CreateColor(40, 70, 140, 255);
        below->SetSize(float(kScreenWidth), float(kScreenHeight));
        scene->GetRootArea()->Add(Ptr<QOR::Component>(below.get()));
    }
    void TearDown() override {
        // The friend scene was built on the panel, so it is released before the base fixture lets
        // go of the panel and the game's scenes.
        friendScene = nullptr;
        below = nullptr;
        ComponentTest::GLFrameFixture<FriendChatTest::PanelFixture>::TearDown();
    }
    // Called by each test and not by SetUp, because the tests first put the panel in a different
    // state: one connects, the other closes the connection.
    void Open() {
        friendScene = new QOR::FriendScene("", panel.get(), QOR::CORNER_TOP_LEFT, false);
        game->AddScene(friendScene.get());
        friendScene->GetOpenButton()->SetSize(110, 110);
        friendScene->SetIconPos(kScreenWidth - 150, 40);
        Ticks(2);
    }
    // Both scenes' roots drawn at a fifth into the frame.
    void DrawAndSave(const char* name) {
        Ptr<QOR::Area> frameRoot(QOR::Area::CreateColor(0, 0, 0, 255));
        frameRoot->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
        Ptr<QOR::Area> holder(QOR::Area::CreateTransparent());
        holder->SetSize(kScreenWidth, kScreenHeight);
        // At this scale the 2000 by 1600 screen covers 400 by 320 of the frame, and a screen point
        // of 1850, 40 lands at 370, 8.
        holder->SetScaleXY(0.2f, 0.2f);
        frameRoot->Add(Ptr<QOR::Component>(holder.get()), 0, 0);
        // The screen's root goes in first and the friend scene's second, so that the panel and the
        // dialog lie over the screen.
        for (QOR::Scene* each : {scene.get(), static_cast<QOR::Scene*>(friendScene.get())})
            holder->Add(Ptr<QOR::Component>(each->GetRootArea()), 0, 0);
        Frame(Ptr<QOR::Component>(frameRoot.get()));
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(Ptr<QOR::Component>(frameRoot.get()), 0);
        SaveFrame(name);
        // The roots were only lent to the holder. Once they are taken out, world positions are in
        // full screen units again, which is why the pixel checks multiply them by 0.2.
        for (QOR::Scene* each : {scene.get(), static_cast<QOR::Scene*>(friendScene.get())})
            each->GetRootArea()->RemoveFromParent();
    }
    static QOR::NetChatMessage Line(int id, int author, const char* text, int64_t seconds) {
        QOR::NetChatMessage record;
        record.messageId = id;
        record.authorId = author;
        record.text = text;
        // The record's time is in milliseconds: 100 seconds become 100000.
        record.timestamp = seconds * 1000;
        return record;
    }

    Ptr<QOR::Area> below;
    Ptr<QOR::FriendScene> friendScene;
};

TEST_F(FriendChatPixels, AFriendsChatBesideThePanelOverTheScreen) {
    // Stops here under another renderer, where the pixel values below would prove nothing.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Connect();
    Open();
    Tap(*friendScene->GetOpenButton());
    // 90 frames of 16 ms are 1440 ms, time for the slide to end before the state is checked.
    Ticks(90);
    ASSERT_TRUE(friendScene->IsShown());

    Ptr<QOR::Relation> ann = Friend(21, "Ann", int(game->GetGameID()), true);
    // Listed under 21, the same id that the first chat line has as its author; the second line is
    // by kMe, the signed-in user.
    relations->GetRelationList(QOR::Relation::FRIEND)[21] = ann;
    settings->nameColour = CIwColour(60, 40, 30, 255); // the game's dark ink for chat texts
    Ptr<QOR::FriendChatAdapter> lines(new QOR::FriendChatAdapter(panel.get()));
    lines->AddChatMsg(Line(1, 21, "Shall we play tonight?", 100), QOR::FriendChatAdapter::Item::PRIVATE_CHAT);
    lines->AddChatMsg(Line(2, kMe, "Yes, after dinner.", 200), QOR::FriendChatAdapter::Item::PRIVATE_CHAT);
    lines->SetLineWidth(Window()->GetWidth() - 100);
    lines->SetLineHeight(settings->chatLineHeight);
    Window()->SetAdapter(lines.get());
    Window()->SetChatGroupID(5);
    panel->ShowChatWindow(ann.get(), false);
    Ticks(90);
    ASSERT_TRUE(panel->IsChatWindowOpen());
    DrawAndSave("friend_chat.png");

    // Samples 100 screen units inside the list's right edge. The y is already in frame pixels and
    // stands for 1250 on the screen.
    const Pixel list = At(int((settings->listWidth - 100) * 0.2f), 250);
    EXPECT_NEAR(231, list[0], 4) << "the panel's list";
    const CIwFVec2 header = Window()->GetHeader()->GetWorldPosOfCenter2();
    const Pixel chatHeader = At(int(header.x * 0.2f), int(header.y * 0.2f));
    EXPECT_NEAR(231, chatHeader[0], 4) << "the chat window's header beside the list";
    EXPECT_NEAR(191, chatHeader[1], 4);
    const QOR::UITextButton* send = Window()->GetSendButton();
    ASSERT_TRUE(send);
    EXPECT_TRUE(send->IsVisible());
}

TEST_F(FriendChatPixels, TheNoAccountDialogOverTheScreen) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // Sent before the scene opens in place of Connect, so that the button finds no usable account
    // and brings up the dialog instead of the panel.
    panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionClosedEvent(nullptr)), nullptr);
    Open();
    Tap(*friendScene->GetOpenButton());
    Ticks(30);
    ASSERT_TRUE(friendScene->GetDialog()->IsShown());
    DrawAndSave("friend_no_account.png");

    const Pixel corner = At(5, 5);
    // The screen's plain blue is 140 at this spot, so a value under 100 can only come with
    // something dark drawn over it.
    EXPECT_LT(corner[2], 100) << "the backdrop darkens the screen";
    const CIwFVec2 centre = friendScene->GetDialog()->GetPanel()->GetWorldPosOfCenter2();
    const Pixel inside = At(int(centre.x * 0.2f), int(centre.y * 0.2f));
    EXPECT_NE(inside, corner) << "the dialog's frame";
}

} // namespace
