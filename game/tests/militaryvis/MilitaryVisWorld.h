#pragma once
// A game scene on the Noop renderer with seats in the four colours, the
// gesture engine fed with mouse input, and a session whose sent events are
// captured instead of applied.
#include "BraskBaseEventManager.h"
#include "BraskImageData.h"
#include "BraskResTexture.h"
#include "BraskResourceManager.h"
#include "DialogWorld.h"
#include "VURNGameEvent.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"

#include <vector>

namespace MilitaryVisTest {

// A small white picture installed under the name, so that areas built
// with that name show it; returns it.
inline Brask::Texture* InstallPicture(const char* path) {
    Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
    std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    Brask::ImageData image(4, 4, 16, Brask::TF_R8G8B8A8, pixels.data());
    manager->Add(Brask::ResTexture::CreateFromImageData(image, path), Brask::ResourceManager::Hash(path));
    return manager->GetTexture(path, true);
}

// The number a badge shows, read from its children drawn in the ten digit
// pictures; -1 when a child shows no digit.
inline int BadgeNumber(const QOR::Component& badge, Brask::Texture* const (&digits)[10]) {
    int number = 0;
    for (const auto& child : badge.GetChildren()) {
        const auto* area = dynamic_cast<const QOR::Area*>(child.get());
        int digit = -1;
        for (int d = 0; d < 10 && area; ++d)
            if (area->GetTexture() == digits[d])
                digit = d;
        if (digit < 0)
            return -1;
        number = number * 10 + digit;
    }
    return number;
}

class CapturingManager : public Brask::BaseEventManager {
public:
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    void ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    void LoadEvent(Brask::Ptr<Brask::BaseEvent>) override {}
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
};

class MilitaryVisWorld : public DialogTest::DialogWorld {
public:
    explicit MilitaryVisWorld(int seats = 2) : DialogWorld(false, seats), capture(new CapturingManager()) {
        // Boards built as the game builds them: hands, tableaus, token banks.
        for (size_t i = 0; i < players.size(); ++i) {
            players[i]->SetPlayerColor(Brask::Color(i + 1));
            players[i]->CreateComponents();
        }
        session->SetEventManager(Brask::Ptr<Brask::BaseEventManager>(capture.get()));
    }
    ~MilitaryVisWorld() { session->SetEventManager(nullptr); }

    VURN::Player& Seat(int i) { return *players[(size_t)i]; }
    // A card of the catalogue into the seat's military hand, board and rules.
    Brask::Ptr<VURN::MilitaryCard> Deal(VURN::Player& seat, const char* id) {
        VURN::Military* military = VURN::BaseGameEvent::GetMilitaryByID(id);
        Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(military));
        seat.GetHandManager()->AddMilitaryCard(card.get());
        seat.GetPlayerImage()->AddMilToHand(military, -1);
        return card;
    }
    // The captured events of that class.
    template <typename Event> std::vector<Event*> Sent() const {
        std::vector<Event*> out;
        for (const auto& event : capture->sent)
            if (auto* e = dynamic_cast<Event*>(event.get()))
                out.push_back(e);
        return out;
    }

    Brask::Ptr<CapturingManager> capture;
};

} // namespace MilitaryVisTest
