// The small pieces the dialog and the detail are made of: the start-mode
// face by place, the settings button without icon, and the seat faces of
// the seat-type adapter.
#include "CreateSessionWorld.h"

#include "VURNAvatar.h"
#include "VURNSettingsArea.h"
#include "VURNSettingsButton.h"
#include "VURNSlotTypeAdapter.h"
#include "VURNStartSettingsAdapter.h"

namespace {

class SettingsKit : public CreateSessionTest::World {};

TEST_F(SettingsKit, TheStartFaceGoesByThePlaceOfTheEntry) {
    VURN::StartSettingsAdapter adapter({QOR::UIBIgPreviewData("manual", "m", "m", "", ""),
                                        QOR::UIBIgPreviewData("auto", "a", "a", "", "")});
    Brask::Ptr<QOR::UIComponent> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
    dropdown->SetSize(600, 100);
    for (int index : {0, 1}) {
        Brask::Ptr<QOR::Component> face = adapter.GetPreviewComponent(index, nullptr, dropdown.get(), false);
        auto& area = static_cast<VURN::SettingsArea&>(*face);
        EXPECT_EQ(Common(index == 0 ? "start_auto" : "start_manual"), area.GetLabel()->GetText().c_str()) << index;
    }
}

TEST_F(SettingsKit, AButtonWithoutIconKeepsNoneAndItsLeftPadding) {
    VURN::SettingsButton plain("caption", "");
    plain.SetIconTexture("settings/rules_digital.png");
    plain.SetSize(600, 90);
    EXPECT_EQ(nullptr, plain.GetIcon());
    EXPECT_FLOAT_EQ(35, plain.GetPadding().left.GetValue(600));
    VURN::SettingsButton withIcon("caption", "settings/rules_digital.png");
    withIcon.SetSize(600, 100);
    ASSERT_NE(nullptr, withIcon.GetIcon());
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
    const Row rows[] = {
        {"my own seat", 0, 0, -1, "", "me", ""},
        {"AI 3", 2, 3, 3, "", Common("online_ai1m"), "avatars/ai/ai1.png"},
        {"AI 4", 3, 3, 4, "", Common("online_ai2f"), "avatars/ai/aif2.png"},
        {"reserved, no name yet", 2, 2, -1, "", Common("slot_type_reserved"), ""},
        {"reserved for a login", 3, 2, -1, "zed", "zed", ""},
    };
    std::vector<QOR::UIBIgPreviewData> entries;
    for (const char* type : {"required", "optional", "reserved", "AI", "closed"})
        VURN::CreateVURNSessionDialog::AddToSlotData(entries, type);
    Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Brask::Ptr<QOR::UITextArea> label(new QOR::UITextArea(row.label, QOR::UITextArea::FIT_NONE, nullptr));
        VURN::VURNSlotTypeAdapter adapter(entries, row.seat, label.get(), row.aiIndex);
        Brask::Ptr<QOR::UIComponent> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
        dropdown->SetSize(250, 250);
        Brask::Ptr<QOR::Component> face = adapter.GetPreviewComponent(row.entry, nullptr, dropdown.get(), false);
        auto* avatar = dynamic_cast<VURN::Avatar*>(face.get());
        ASSERT_NE(nullptr, avatar);
        EXPECT_EQ(row.login, avatar->GetLoginName());
        EXPECT_EQ(!row.picture.empty(), avatar->IsShownAsAI());
        if (!row.picture.empty()) {
            EXPECT_EQ(row.picture, avatar->GetAvatarFile().c_str());
        }
        EXPECT_FALSE(avatar->IsEnabled()) << "the dropdown takes the taps";
    }
}

} // namespace
