#pragma once
// Cards laid in a seat's tableau for the civil card menu of cards in play:
// the card on the board, its slot developed with workers, and a byte image
// of the seat's rules model to prove that a menu leaves the model as it was.
#include "MenuWorld.h"
#include "VURNActionMenuParts.h"

#include <cstring>
#include <string>
#include <vector>

namespace MenuTest {

// A card of the seat's tableau on the board.
inline Brask::Ptr<VURN::CivilCard> InPlay(MenuWorld& world, int seat, const char* id) {
    VURN::Civil* civil = world.Civil(id);
    EXPECT_NE(civil, nullptr) << id;
    Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(civil)));
    card->SetOwner(world.players[size_t(seat)].get());
    card->SetStatus(VURN::MyCard::CSInPlay);
    return card;
}

// The technology's slot of the seat, developed (or not) with `workers`.
inline void Develop(MenuWorld& world, int seat, const char* id, int workers, bool developed = true) {
    VURN::TechSlot* slot = world.Image(seat).GetTechSlotForTech(world.Civil(id));
    ASSERT_NE(slot, nullptr) << id;
    slot->developed = developed;
    slot->workers = int8_t(developed ? workers : 0);
}

// A seat's action card in hand, playable this turn.
inline void ActionInHand(MenuWorld& world, int seat, const char* id) {
    world.Image(seat).AddCivilToHand(world.Civil(id), false, -1);
}

// Every byte of the seat's rules model a menu could touch: the plain
// values, the slots and both hands.
inline std::vector<unsigned char> ModelBytes(const VURN::PlayerImage& image) {
    std::vector<unsigned char> bytes;
    auto add = [&bytes](const void* data, size_t size) {
        const auto* first = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    add(static_cast<const VURN::PlayerImageValues*>(&image), sizeof(VURN::PlayerImageValues));
    add(static_cast<const VURN::PlayerImageOwnValues*>(&image), sizeof(VURN::PlayerImageOwnValues));
    add(image.techSlots.data(), sizeof(image.techSlots));
    for (const Brask::Ptr<VURN::CivInHand>& entry : image.civilHand)
        add(&entry, sizeof(entry));
    for (const VURN::MilInHand& entry : image.militaryHand)
        add(&entry, sizeof(entry));
    add(image.finishedWonders.data(), image.finishedWonders.size() * sizeof(VURN::Civil*));
    return bytes;
}

// The key of an echo text: what comes before its argument list.
inline std::string KeyOf(const Brask::String& text) {
    const std::string all = text.c_str();
    return all.substr(0, all.find('('));
}

struct ButtonFields {
    std::string id;
    std::string key;
    VURN::Civil* card;
    VURN::Civil* secondCard;
    int actionHandIndex;
    bool operator==(const ButtonFields&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ButtonFields& b) {
    auto name = [](const VURN::Civil* c) { return c ? c->GetIdentifier().c_str() : "-"; };
    return out << "{" << b.id << " " << b.key << " " << name(b.card) << " " << name(b.secondCard) << " "
               << b.actionHandIndex << "}";
}

// The menu's buttons as id, key of the text, cards and hand index.
inline std::vector<ButtonFields> Fields(const VURN::ActionMenu& menu) {
    std::vector<ButtonFields> out;
    for (const auto& b : menu.GetButtons())
        out.push_back({b->id.c_str(), KeyOf(b->text), b->card, b->secondCard, b->actionHandIndex});
    return out;
}

} // namespace MenuTest
