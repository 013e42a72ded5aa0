// The chat lines of a conversation: their order by time (equal times kept
// apart), information lines at the end, chat events stamped now, escaped
// outside text, the game's own texts for server keys, the colours of lines
// without author, reused views, heights that grow with the text, and a
// flood kept to the newest lines, cut, each measured once.
#include "FriendPanelFixture.h"

#include "QORIngameChatLine.h"
#include "s3eTimer.h"

using Brask::Ptr;
using QOR::FriendChatAdapter;
using QOR::IngameChatLine;
using Item = QOR::FriendChatAdapter::Item;

namespace {

class ChatLines : public FriendChatTest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        adapter = new FriendChatAdapter(panel.get());
        adapter->SetLineWidth(900);
    }
    void TearDown() override {
        adapter = nullptr;
        PanelFixture::TearDown();
    }
    static QOR::NetChatMessage Record(int id, int author, const char* text, int64_t seconds) {
        QOR::NetChatMessage record;
        record.messageId = id;
        record.authorId = author;
        record.text = text;
        record.timestamp = seconds; // a record's stamp is in seconds
        return record;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (int i = 0; i < adapter->GetCount(); ++i)
            out.push_back(adapter->GetItem(i)->text.c_str());
        return out;
    }
    Ptr<IngameChatLine> View(int index, QOR::Component* reuse = nullptr) {
        Ptr<QOR::Component> view = adapter->GetComponent(index, reuse, nullptr, false);
        return Ptr<IngameChatLine>(static_cast<IngameChatLine*>(view.get()));
    }
    Ptr<FriendChatAdapter> adapter;
};

TEST_F(ChatLines, EqualTimesAreBothListedInAFixedOrder) {
    adapter->AddChatMsg(Record(1, 9, "first", 500), Item::PRIVATE_CHAT);
    adapter->AddChatMsg(Record(2, 9, "second", 500), Item::PRIVATE_CHAT);
    ASSERT_EQ(2, adapter->GetCount());
    const std::vector<std::string> order = Texts();
    adapter->AddChatMsg(Record(3, 9, "earlier", 100), Item::PRIVATE_CHAT);
    adapter->AddChatMsg(Record(4, 9, "later", 900), Item::PRIVATE_CHAT);
    std::vector<std::string> now = Texts();
    EXPECT_EQ("earlier", now.front());
    EXPECT_EQ("later", now.back());
    EXPECT_EQ(order, std::vector<std::string>(now.begin() + 1, now.end() - 1)) << "the tie keeps its order";
    EXPECT_EQ(500, adapter->GetItem(1)->time) << "kept in seconds";
}

TEST_F(ChatLines, AnInfoLineWithoutTimeGoesLast) {
    struct Case {
        std::vector<int64_t> before;
        int64_t expected;
        const char* why;
    };
    for (const Case& c : {Case{{1000}, 1001, "after a line of time 1000"}, Case{{}, 0, "in an empty list"},
                          Case{{1000, 3000, 2000}, 3001, "after the latest line"}}) {
        adapter->Clear();
        for (int64_t seconds : c.before)
            adapter->AddChatMsg(Record(int(seconds), 9, "line", seconds), Item::PRIVATE_CHAT);
        adapter->AddInfoText("A new age begins", 0);
        Item* last = adapter->GetItem(adapter->GetCount() - 1);
        EXPECT_EQ(Item::INFO, last->kind) << c.why;
        EXPECT_EQ(c.expected, last->time) << c.why;
    }
}

TEST_F(ChatLines, AChatEventWithoutTimeIsStampedNowAmongThePresentLines) {
    const int64_t now = s3eTimerGetUTC() / 1000;
    adapter->AddChatMsg(Record(1, 9, "a minute ago", now - 60), Item::GAME_CHAT);
    adapter->AddChatMsg(Record(2, 9, "in a minute", now + 60), Item::GAME_CHAT);
    Brask::EventChatMessage event;
    event.senderUserID = 9;
    event.text = "<i>now</i>";
    adapter->AddChatEvent(&event);
    EXPECT_EQ((std::vector<std::string>{"a minute ago", "&lt;i&gt;now&lt;/i&gt;", "in a minute"}), Texts())
        << "stamped in seconds, not at 1970 nor in milliseconds; typed text escaped";

    Brask::EventChatMessage stamped;
    stamped.text = "old";
    stamped.SetTimestamp((now - 3600) * 1000);
    adapter->AddChatEvent(&stamped);
    EXPECT_EQ("old", Texts().front()) << "an event's own time in milliseconds";
}

TEST_F(ChatLines, LinesWithoutAuthorArePlainAndServerKeysUseTheGamesText) {
    adapter->AddInfoText("Age II", 5);
    adapter->AddChatMsg(Record(1, -1, "<b>x</b>", 6), Item::PRIVATE_CHAT);
    adapter->AddChatMsg(Record(2, 9, "user_joined_session", 7), Item::GAME_CHAT);
    adapter->AddChatMsg(Record(3, 9, "<b>hi</b>", 8), Item::GAME_CHAT);
    // The game's own information line takes the ink of the panel's names
    // (a notice on the window's parchment); a line without author, the
    // plain light text.
    const CIwColour nameInk = QOR::FriendListSettings().nameColour;
    const std::vector<int> expected[] = {{nameInk.r, nameInk.g, nameInk.b, nameInk.a}, {232, 220, 192, 255}};
    for (int i : {0, 1}) {
        Ptr<IngameChatLine> line = View(i);
        EXPECT_FALSE(line->GetPicture()) << i;
        const CIwColour colour = line->GetText()->GetTextColor();
        EXPECT_EQ(expected[i], (std::vector<int>{colour.r, colour.g, colour.b, colour.a})) << i;
    }
    EXPECT_EQ("&lt;b&gt;x&lt;/b&gt;", std::string(View(1)->GetText()->GetText().c_str()));
    EXPECT_EQ("<b>joined</b>", std::string(View(2)->GetText()->GetText().c_str())) << "the game's own markup";
    EXPECT_EQ("&lt;b&gt;hi&lt;/b&gt;", std::string(View(3)->GetText()->GetText().c_str())) << "a player's stays text";
}

TEST_F(ChatLines, AViewOfTheSameItemIsKeptAndOfAnotherRebuilt) {
    adapter->AddChatMsg(Record(1, 9, "one", 1), Item::PRIVATE_CHAT);
    adapter->AddChatMsg(Record(2, 9, "two", 2), Item::PRIVATE_CHAT);
    Ptr<IngameChatLine> view = View(0);
    Ptr<QOR::UITextArea> text(view->GetText()); // held, so that no new area takes its address
    EXPECT_EQ(text.get(), View(0, view.get())->GetText()) << "not rebuilt";
    Ptr<IngameChatLine> reused = View(1, view.get());
    EXPECT_EQ(view.get(), reused.get());
    EXPECT_NE(text.get(), reused->GetText());
    EXPECT_EQ("two", std::string(reused->GetText()->GetText().c_str()));

    adapter->Clear();
    adapter->AddChatMsg(Record(3, 9, "three", 3), Item::PRIVATE_CHAT);
    EXPECT_EQ("three", std::string(View(0, view.get())->GetText()->GetText().c_str()))
        << "a new item is never taken for the cleared one";
}

TEST_F(ChatLines, ALongTextMakesTheLineTallerThanTheText) {
    adapter->SetLineHeight(60);
    adapter->AddChatMsg(Record(1, -1, "short", 1), Item::PRIVATE_CHAT);
    adapter->AddChatMsg(Record(2, -1, std::string(400, 'w').c_str(), 2), Item::PRIVATE_CHAT);
    Ptr<IngameChatLine> shortLine = View(0);
    Ptr<IngameChatLine> longLine = View(1);
    const float textHeight = longLine->GetText()->GetTextLabel()->GetTextHeight();
    EXPECT_GT(longLine->GetLineHeight(), 1) << "wrapped";
    EXPECT_GT(textHeight, 60);
    EXPECT_GE(longLine->GetHeight(), longLine->GetText()->GetY() + textHeight + 30);
    EXPECT_FLOAT_EQ(textHeight + 20, longLine->GetText()->GetHeight());
    EXPECT_LT(shortLine->GetHeight(), longLine->GetHeight());
    EXPECT_FLOAT_EQ(900, longLine->GetWidth());
}

// Counts the line views it makes.
class CountingLines : public FriendChatAdapter {
public:
    using FriendChatAdapter::FriendChatAdapter;
    Ptr<QOR::ChatLine> CreateChatLine(Item* item, int index, bool selected) override {
        ++made;
        return FriendChatAdapter::CreateChatLine(item, index, selected);
    }
    int made = 0;
};

TEST_F(ChatLines, AFloodKeepsTheNewestLinesCutBeforeEscapingAndEachIsMeasuredOnce) {
    Ptr<CountingLines> lines(new CountingLines(panel.get()));
    lines->SetLineWidth(900);
    for (int i = 0; i < 10000; ++i)
        lines->AddChatMsg(Record(i, 9, std::to_string(i).c_str(), 1000 + i), Item::GAME_CHAT);
    const int kept = int(QOR::kChatLinesKept);
    ASSERT_EQ(lines->GetCount(), kept);
    EXPECT_EQ(std::to_string(10000 - kept), lines->GetItem(0)->text.c_str()) << "the oldest went";
    EXPECT_EQ("9999", std::string(lines->GetItem(kept - 1)->text.c_str()));

    Brask::EventChatMessage typed;
    typed.senderUserID = 9;
    typed.text = Brask::String(std::string(7 * 1024 * 1024, '<').c_str());
    lines->AddChatEvent(&typed);
    std::string escaped;
    for (int i = 0; i < QOR::kChatTextChars; ++i)
        escaped += "&lt;";
    ASSERT_EQ(lines->GetCount(), kept);
    EXPECT_EQ(escaped, lines->GetItem(kept - 1)->text.c_str()) << "cut, then escaped whole";

    auto measureAll = [&] {
        lines->made = 0;
        for (int i = 0; i < kept; ++i) {
            float width = 0, height = 0;
            lines->GetComponentSize(i, width, height, nullptr, false);
            EXPECT_GT(height, 0) << i;
        }
        return lines->made;
    };
    EXPECT_EQ(measureAll(), kept);
    EXPECT_EQ(measureAll(), 0) << "every line keeps its size";
    lines->SetLineWidth(600);
    EXPECT_EQ(measureAll(), kept) << "a new line size measures again";
}

} // namespace
