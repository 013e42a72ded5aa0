// Framework and game classes that share a class name's text: each object
// answers for its own classes only, however the linker lays out the names.
#include "KitWorld.h"

#include "QORBMLabel.h"
#include "QORLabelInput.h"
#include "QORMultiplayerLobbyV2.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNMultiplayerLobbyV2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Asks one object of each of four classes, through its Is method, about two names with the same
// text: one from its own layer and one from the other. A table pairs each object with both names
// and a single loop checks them all, so a new pair needs only an object and a row.
class ClassNames : public KitTest::World {};

TEST_F(ClassNames, AnObjectDoesNotAnswerForTheOtherLayersClassOfTheSameName) {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel());
    Brask::Ptr<QOR::LabelInput> input(new QOR::LabelInput());
    Brask::Ptr<VURN::LabelInput> field(new VURN::LabelInput("hint", 0, 0, 300, 60));
    Brask::Ptr<QOR::MultiplayerLobbyV2> lobby(new QOR::MultiplayerLobbyV2());
    struct Row {
        const char* name;
        std::function<bool(const char*)> is;
        const char* ownClass;
        const char* otherClass; // the same text in the other layer
    };
    // The functions capture the pointers above by reference, so the objects must outlive the
    // table. The first row asks a BMLabel for QOR::Label, so Is must also answer for a base class.
    const Row rows[] = {
        {"framework label", [&](const char* c) { return label->Is(c); }, QOR::Label::CLASS_NAME,
         VURN::Label::CLASS_NAME},
        {"framework label input", [&](const char* c) { return input->Is(c); }, QOR::LabelInput::CLASS_NAME,
         VURN::LabelInput::CLASS_NAME},
        {"game label input", [&](const char* c) { return field->Is(c); }, VURN::LabelInput::CLASS_NAME,
         QOR::LabelInput::CLASS_NAME},
        {"framework lobby", [&](const char* c) { return lobby->Is(c); }, QOR::MultiplayerLobbyV2::CLASS_NAME,
         VURN::MultiplayerLobbyV2::CLASS_NAME},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The std::string makes this compare the texts and not the addresses. If the texts
        // differed, the refusal two lines down would prove nothing.
        ASSERT_EQ(std::string(row.ownClass), row.otherClass) << "a pair of equal names";
        EXPECT_TRUE(row.is(row.ownClass));
        EXPECT_FALSE(row.is(row.otherClass));
    }
}

} // namespace
