// The report panel: only other users' lines, escaped, with their sender and
// text kept on the entry; nothing without an account; showing and hiding.
#include "FriendChatFixture.h"

#include "QORReportChatHistoryArea.h"
#include "QORScrollItem.h"

using Brask::Ptr;
using QOR::ChatMsg;
using QOR::ReportChatHistoryArea;

namespace {

// Feeds chat lines to the panel and reads back what it lists. Lines turns short literals into the
// message pointers a load takes, and Entries flattens the data stored on the listed items into
// strings, so a whole list compares in one step. The listing tests call SignIn before loading,
// because the signed-in user decides which lines count as own.
class ReportPanel : public FriendChatTest::Fixture {
protected:
    static std::vector<Ptr<ChatMsg>> Lines(std::initializer_list<ChatMsg> lines) {
        std::vector<Ptr<ChatMsg>> out;
        // Elements of an initializer list are const and end with the calling expression, so each
        // is rebuilt as a heap object that its Ptr keeps alive.
        for (const ChatMsg& line : lines)
            out.push_back(new ChatMsg(line.senderId, line.senderName, line.text));
        return out;
    }
    static std::vector<std::string> Entries(const ReportChatHistoryArea& panel) {
        std::vector<std::string> out;
        // A line "hi" from user 9 reads "9 hi"; a missing sender or text gives -1 or ?, which then
        // fails the comparison.
        for (const Ptr<QOR::ScrollItem>& item : panel.GetHistory()->GetScrollItems())
            out.push_back(std::to_string(item->GetData()->GetValueAsInt("senderID", -1)) + " " +
                          item->GetData()->GetValueAsString("msg", "?").c_str());
        return out;
    }
};

TEST_F(ReportPanel, ListsNothingWithoutAnAccountOrWithOnlyOwnLines) {
    struct Case {
        int me;
        const char* why;
    };
    // Both rounds load the same two lines of user 7. With -1 signed in they are not own lines, so
    // the empty list there must come from the missing account.
    for (const Case& c : {Case{-1, "no account"}, Case{7, "only my own lines"}}) {
        SignIn(c.me);
        Ptr<ReportChatHistoryArea> panel(new ReportChatHistoryArea());
        panel->LoadFromChatHistory(Lines({{7, "me", "hello"}, {7, "me", "again"}}));
        EXPECT_EQ(0, panel->GetHistory()->GetScrollItemsCount()) << c.why;
    }
}

TEST_F(ReportPanel, OtherUsersLinesAreListedEscapedAndALoadReplacesTheLast) {
    SignIn(7);
    Ptr<ReportChatHistoryArea> panel(new ReportChatHistoryArea());
    panel->LoadFromChatHistory(Lines({{9, "<b>eve</b>", "a<i>b"}, {7, "me", "mine"}, {11, "bob", "x & y"}}));
    EXPECT_EQ((std::vector<std::string>{"9 a<i>b", "11 x & y"}), Entries(*panel)) << "the raw text kept for the report";
    // Ends the test on a wrong count, since the next step dereferences the content of entry 0.
    ASSERT_EQ(2, panel->GetHistory()->GetScrollItemsCount());
    const std::string shown =
        static_cast<QOR::BMLabel*>(panel->GetHistory()->GetScrollItemContent(0))->GetText();
    EXPECT_EQ("<div c = '00ccff'>&lt;b&gt;eve&lt;/b&gt;</div>: a&lt;i&gt;b", shown)
        << "name and text never become markup";

    panel->LoadFromChatHistory(Lines({{12, "cy", "later"}}));
    EXPECT_EQ((std::vector<std::string>{"12 later"}), Entries(*panel)) << "nothing accumulates";
}

TEST_F(ReportPanel, StartsHiddenAndHidingAtOnceEndsAnAnimatedShow) {
    Ptr<ReportChatHistoryArea> panel(new ReportChatHistoryArea());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FLOAT_EQ(1000, panel->GetWidth());
    EXPECT_FLOAT_EQ(1400, panel->GetHeight());
    scene->GetRootArea()->Add(Ptr<QOR::Component>(panel.get()));

    panel->Show(true, true, 0.1f);
    Ticks(60);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FLOAT_EQ(1, panel->GetScaleX());
    EXPECT_EQ(255, panel->GetColor().a);
    EXPECT_TRUE(panel->IsShown());

    panel->Show(true, true, 0.5f);
    // No frame runs between the two calls, so the 0.5 show has had no time to play. The ticks that
    // follow would let scale and alpha climb again if it were still running.
    panel->Show(false, false, 0);
    Ticks(60);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FLOAT_EQ(0, panel->GetScaleX());
    EXPECT_FLOAT_EQ(0, panel->GetScaleY());
    EXPECT_EQ(0, panel->GetColor().a);
    EXPECT_FALSE(panel->IsShown());
}

} // namespace
