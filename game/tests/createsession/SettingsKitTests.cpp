// The small pieces the dialog and the detail are made of: the start-mode
// face by place, the cards' icon room, the full-button face, the settings
// button without icon, and the seat faces of the seat-type adapter.
#include "CreateSessionWorld.h"

#include "VURNAvatar.h"
#include "VURNRulesSettingsAdapter.h"
#include "VURNSettingsArea.h"
#include "VURNSettingsButton.h"
#include "VURNSettingsDetailArea.h"
#include "VURNSlotTypeAdapter.h"
#include "VURNSpeedSettingsAdapter.h"
#include "VURNStartSettingsAdapter.h"

namespace {

// Builds the settings and seat adapters directly, without opening the dialog, and checks the faces
// and cards they make. The adapters are handed a dropdown or list that only lends its size, and
// return a component whose texts, pictures and measures are compared with fixed numbers. The
// fixture adds nothing to the lobby world, which supplies the game's texts and pictures. Passing
// an earlier face back in lets an adapter reuse it, so a face must also lose the look of its
// previous use.
class SettingsKit : public CreateSessionTest::World {};

TEST_F(SettingsKit, TheStartFaceGoesByThePlaceOfTheEntry) {
    // The names are given in the opposite order to the expected texts: entry 0 is called "manual"
    // and must still show the automatic start. A face that went by the name would fail for both
    // entries.
    VURN::StartSettingsAdapter adapter({QOR::UIBIgPreviewData("manual", "m", "m", "", ""),
                                        QOR::UIBIgPreviewData("auto", "a", "a", "", "")});
    Brask::Ptr<QOR::UIComponent> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
    dropdown->SetSize(600, 100);
    for (int index : {0, 1}) {
        // Null means there is no earlier face to reuse, so each place gets a new one.
        Brask::Ptr<QOR::Component> face = adapter.GetPreviewComponent(index, nullptr, dropdown.get(), false);
        auto& area = static_cast<VURN::SettingsArea&>(*face);
        EXPECT_EQ(Common(index == 0 ? "start_auto" : "start_manual"), area.GetLabel()->GetText().c_str()) << index;
    }
}

// The rules, speed and start lists draw their icons from the entry's name
// (their entries carry no icon path): each card gets the icon's frame and
// the icon its square. Only an entry that brings no icon at all, or a full
// button, gives the text the whole row.
TEST_F(SettingsKit, EachCardWithAnIconGetsItsFrameAndAnEntryWithoutOneTheWholeRow) {
    struct Row {
        const char* name;
        Brask::Ptr<VURN::SettingsAdapter> adapter;
        bool iconRoom;
    };
    auto entry = [](const char* name, const char* icon) {
        return std::vector<QOR::UIBIgPreviewData>{QOR::UIBIgPreviewData(name, "title", "description", icon, "")};
    };
    // Made ahead of the table because its flag has to be set first. It has the same entry as the
    // "an icon path" row, so the flag alone accounts for the different result.
    Brask::Ptr<VURN::SettingsAdapter> full(new VURN::SettingsAdapter(entry("mix", "settings/card_set_mix.png")));
    full->fullButton = true;
    const Row rows[] = {
        {"rules", new VURN::RulesSettingsAdapter(entry("digital", "")), true},
        {"speed", new VURN::SpeedSettingsAdapter(entry("speed_async_standard", "")), true},
        {"start", new VURN::StartSettingsAdapter(entry("auto", "")), true},
        {"an icon path", new VURN::SettingsAdapter(entry("mix", "settings/card_set_mix.png")), true},
        {"no icon at all", new VURN::SettingsAdapter(entry("plain", "")), false},
        {"full button", full, false},
    };
    // The text column of a card is the list's width less 320: 1400 - 320 = 1080. A card with an
    // icon gives up another 260 for the frame, which leaves 820.
    const float W = 1400, x = W - 320;
    Brask::Ptr<QOR::Area> list(new QOR::Area(QOR::Area::BgNone));
    list->SetSize(W, 2000);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The counted pointer keeps the card alive for the checks; `card` is only a reference into
        // it.
        Brask::Ptr<QOR::Component> made = row.adapter->GetComponent(0, nullptr, list.get(), false);
        auto& card = static_cast<VURN::SettingsDetailArea&>(*made);
        EXPECT_EQ(row.iconRoom, card.GetFrame()->IsVisible());
        EXPECT_EQ(row.iconRoom, card.GetIcon()->IsVisible());
        EXPECT_FLOAT_EQ(row.iconRoom ? x - 260 : x, card.GetTitle()->GetWidth()) << "the text column";
        EXPECT_FLOAT_EQ(row.iconRoom ? x - 260 : x, card.GetDescription()->GetWidth());
        // The frame reaches from 10 to 270 and the icon from 60 to 220, so the icon has 50 units
        // free on either side.
        if (row.iconRoom) {
            EXPECT_FLOAT_EQ(10, card.GetFrame()->GetX());
            EXPECT_FLOAT_EQ(260, card.GetFrame()->GetWidth());
            EXPECT_FLOAT_EQ(60, card.GetIcon()->GetX());
            EXPECT_FLOAT_EQ(60, card.GetIcon()->GetY());
            EXPECT_FLOAT_EQ(160, card.GetIcon()->GetWidth());
            EXPECT_FLOAT_EQ(160, card.GetIcon()->GetHeight());
        }
    }
}

TEST_F(SettingsKit, AFullButtonFaceLeavesNoRoomForTheIconAndTakesTheFullPictures) {
    struct Row {
        bool fullButton, pressed;
        const char* picture;
        float iconAt, leftPadding;
        CIwColour ink; // pale on the dark face, dark on the light gold one
    };
    // The icon's side is three quarters of the face's height, 75 here. Its offset is (100 - 75) /
    // 2 - 100 / 40 = 12.5 - 2.5 = 10, and the text starts 20 after the side, at 95. A full button
    // has the offset 0 and the fixed padding 35 instead.
    const float H = 100, side = 0.75f * H;
    const CIwColour pale(232, 220, 192, 255), dark(51, 29, 11, 255);
    // The full face after a plain one: a recycled face changes its ink.
    const Row rows[] = {
        {false, false, "settings/button.png", (H - side) / 2 - H / 40, side + 20, pale},
        {false, true, "settings/button_pushed.png", (H - side) / 2 - H / 40, side + 20, pale},
        {true, false, "settings/button_full.png", 0, 35, dark},
        {true, true, "settings/button_full_pushed.png", 0, 35, dark},
        {false, false, "settings/button.png", (H - side) / 2 - H / 40, side + 20, pale},
    };
    // Null in the first round, so the first face is new; from then on each round passes in the
    // face of the one before.
    Brask::Ptr<QOR::Component> recycled;
    VURN::SettingsAdapter adapter({QOR::UIBIgPreviewData("mix", "m", "m", "settings/card_set_mix.png", "")});
    Brask::Ptr<QOR::UIComponent> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
    dropdown->SetSize(600, H);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        // The flag is changed on the same adapter between calls, so it has to be read anew for
        // every face.
        adapter.fullButton = row.fullButton;
        Brask::Ptr<QOR::Component> made =
            adapter.GetPreviewComponent(0, recycled.get(), dropdown.get(), row.pressed);
        // Without this check the later rows could pass on new faces and would say nothing about
        // resetting a used one.
        ASSERT_TRUE(!recycled || made.get() == recycled.get()) << "the face is reused";
        recycled = made;
        auto& face = static_cast<VURN::SettingsArea&>(*made);
        QOR::Area expected(row.picture, QOR::Area::BgImage);
        // Needed before the comparison: two missing textures would both be null and count as
        // equal. The comparison itself is by pointer, so the same picture must give the same
        // texture object.
        ASSERT_NE(nullptr, expected.GetTexture()) << "the picture is in the rom tree";
        EXPECT_EQ(expected.GetTexture(), face.GetBackground()->GetTexture());
        EXPECT_FLOAT_EQ(row.iconAt, face.GetIcon()->GetX());
        EXPECT_FLOAT_EQ(row.iconAt, face.GetIcon()->GetY());
        // Padding is resolved against a width, here the dropdown's 600.
        EXPECT_FLOAT_EQ(row.leftPadding, face.GetLabel()->GetPadding().left.GetValue(600));
        const CIwColour ink = face.GetLabel()->GetTextColor();
        EXPECT_EQ(row.ink.r, ink.r);
        EXPECT_EQ(row.ink.g, ink.g);
        EXPECT_EQ(row.ink.b, ink.b);
    }
}

TEST_F(SettingsKit, AButtonWithoutIconKeepsNoneAndItsLeftPadding) {
    VURN::SettingsButton plain("caption", "");
    // Setting a picture later must not create an icon on a button that was built without one.
    plain.SetIconTexture("settings/rules_digital.png");
    plain.SetSize(600, 90);
    EXPECT_EQ(nullptr, plain.GetIcon());
    // The padding stays 35 although the button has been resized.
    EXPECT_FLOAT_EQ(35, plain.GetPadding().left.GetValue(600));
    VURN::SettingsButton withIcon("caption", "settings/rules_digital.png");
    withIcon.SetSize(600, 100);
    ASSERT_NE(nullptr, withIcon.GetIcon());
    // Three quarters of the height of 100 again, and the text's padding grows to the same 75 to
    // clear the icon.
    EXPECT_FLOAT_EQ(75, withIcon.GetIcon()->GetWidth());
    EXPECT_FLOAT_EQ(75, withIcon.GetPadding().left.GetValue(600));
}

TEST_F(SettingsKit, ASeatFaceShowsThePlayerTheComputerOrTheSeatType) {
    struct Row {
        const char* name;
        int seat, entry, aiIndex;
        const char* label; // the seat's name label
        std::string login;
        std::string picture;
    };
    Open(); // the texts the rows name come with the screen
    // The game's lobby allows computer seats when it is built; this test
    // makes none.
    QOR::CreateSessionDialog::_aiAllowed = true;
    // `entry` is an index into the seat types added below: 2 is reserved and 3 the computer
    // player. The two computer rows share entry 3 and differ in aiIndex, which picks the name and
    // portrait; -1 stands for no computer player. Seat 0 shows my login whatever its entry says.
    const Row rows[] = {
        {"my own seat", 0, 0, -1, "", "me", ""},
        {"AI 3", 2, 3, 3, "", Common("online_ai1m"), "avatars/ai/ai1.png"},
        {"AI 4", 3, 3, 4, "", Common("online_ai2f"), "avatars/ai/aif2.png"},
        {"reserved, no name yet", 2, 2, -1, "", Common("slot_type_reserved"), ""},
        {"reserved for a login", 3, 2, -1, "zed", "zed", ""},
    };
    std::vector<QOR::UIBIgPreviewData> entries;
    // The order matters, as the rows above refer to these types by position.
    for (const char* type : {"required", "optional", "reserved", "AI", "closed"})
        VURN::CreateVURNSessionDialog::AddToSlotData(entries, type);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The adapter gets a plain pointer to this label, so the label is declared first and
        // outlives it. For a reserved seat the label's text is the login shown, as with "zed".
        Brask::Ptr<QOR::UITextArea> label(new QOR::UITextArea(row.label, QOR::UITextArea::FIT_NONE, nullptr));
        VURN::VURNSlotTypeAdapter adapter(entries, row.seat, label.get(), row.aiIndex);
        Brask::Ptr<QOR::UIComponent> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
        dropdown->SetSize(250, 250);
        Brask::Ptr<QOR::Component> face = adapter.GetPreviewComponent(row.entry, nullptr, dropdown.get(), false);
        auto* avatar = dynamic_cast<VURN::Avatar*>(face.get());
        ASSERT_NE(nullptr, avatar);
        EXPECT_EQ(row.login, avatar->GetLoginName());
        // The picture column also says who is a computer player: only rows with a portrait expect
        // the mark.
        EXPECT_EQ(!row.picture.empty(), avatar->IsShownAsAI());
        if (!row.picture.empty()) {
            EXPECT_EQ(row.picture, avatar->GetAvatarFile().c_str());
        }
        EXPECT_FALSE(avatar->IsEnabled()) << "the dropdown takes the taps";
    }
}

} // namespace
