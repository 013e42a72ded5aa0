// The game chat of a running online game drawn for real (OpenGL through
// Mesa's software renderer, SDL's offscreen driver): the panel on its
// game-chat tab with the chat window slid in beside it, two players' lines
// and an information line, laid out at 1600 x 1000 and shown at a quarter,
// saved beside the test program for a person to look at.
#include "FriendPanelFixture.h"
#include "GLFrameFixture.h"

#include "QORChatWindow.h"

#include <gtest/gtest.h>

using namespace FriendPanelTest;
using ComponentTest::Pixel;

namespace {

class GameChatPixels : public ComponentTest::GLFrameFixture<Fixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<Fixture>::SetUp();
        Manager().SetDefaultFont("#sans");
    }
};

TEST_F(GameChatPixels, TheGameChatBesideThePanel) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    realChatWindow = true;
    Open();
    for (Brask::String* font : {&kept->nameFont, &kept->chatLineFont})
        *font = "#sans";
    kept->nameColour = CIwColour(60, 40, 30, 255); // the game's ink for the lines' texts
    panel->SetPosition(0, 0);
    StartOnlineGame({{kMe, "Ada"}, {32, "Hel"}});
    session->GetPlayer(1)->SetName("Hel");
    ASSERT_TRUE(panel->EnableInGameChat(session.get()));
    Update(16);
    Tap(panel->GetGameChatTab());
    for (const auto& [author, text] : std::vector<std::pair<int, const char*>>{{32, "Good luck!"}, {kMe, "You too."}}) {
        Brask::EventChatMessage line;
        line.senderUserID = author;
        line.text = text;
        panel->ProcessChatMessage(&line);
    }
    panel->AddGameChatInfoText("A new age begins.", 0);
    Update(2000);
    auto* window = dynamic_cast<QOR::ChatWindow*>(panel->GetChatWindow());
    ASSERT_TRUE(window && panel->IsChatWindowOpen());
    ASSERT_EQ(3, window->GetMessageList()->GetAdapter()->GetCount());

    Ptr<QOR::Area> root(QOR::Area::CreateColor(20, 20, 20, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
    Ptr<QOR::Area> holder(QOR::Area::CreateTransparent());
    holder->SetSize(kScreenW, kScreenH);
    holder->SetScaleXY(0.25f, 0.25f);
    root->Add(Ptr<QOR::Component>(holder.get()), 0, 0);
    panel->RemoveFromParent();
    holder->Add(Ptr<QOR::Component>(panel.get()), 0, 0);
    Frame(Ptr<QOR::Component>(root.get()));
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(Ptr<QOR::Component>(root.get()), 0);
    SaveFrame("game_chat.png");

    // The chat window's message list in its colour right of the list part.
    const CIwFVec2 list = window->GetMessageList()->GetWorldPosOfCenter2();
    const Pixel inside = At(int(list.x * 0.25f), int((list.y + 150) * 0.25f));
    EXPECT_NEAR(249, inside[0], 4);
    EXPECT_NEAR(236, inside[1], 4);
    // The window's header colour above it.
    const CIwFVec2 header = window->GetHeader()->GetWorldPosOfCenter2();
    const Pixel top = At(int(header.x * 0.25f), int(header.y * 0.25f));
    EXPECT_NEAR(231, top[0], 4);
}

} // namespace
