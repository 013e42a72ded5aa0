// The statistics snapshot of a seat tells how much of this turn's special
// resources of the leaders "TAIRWEN" and "ROVENA_GALINDE" is still unspent;
// a seat that got neither bonus writes neither line.
#include "EndScreensWorld.h"

#include "VURNPlayerImage.h"

#include <cstring>

namespace {

using namespace EndScreensTest;

class LeaderResourceStats : public EndScreensWorld {
protected:
    // The numbers after each item of the code from the item `from` on.
    std::vector<std::string> Items(const char* code, size_t from) const {
        std::vector<std::string> found;
        const auto& items = session->GetStats()->GetItems();
        for (size_t i = from; i < items.size(); ++i) {
            const std::string text = items[i]->GetText().c_str();
            const size_t at = text.find(std::string(" ") + code + " ");
            if (at != std::string::npos)
                found.push_back(text.substr(at + std::strlen(code) + 2));
        }
        return found;
    }
};

TEST_F(LeaderResourceStats, TheUnspentShareOfEachLeadersResourcesIsLogged) {
    struct Case {
        bool tairwenGiven;
        int rovenaGiven, military;
        std::vector<std::string> tairwen, rovena;
    };
    const Case cases[] = {
        {true, 0, 0, {"2 0"}, {}},        {true, 0, 1, {"1 1"}, {}},        {true, 0, 3, {"0 2"}, {}},
        {false, 3, 1, {}, {"2 1 3"}},     {false, 1, 2, {}, {"0 1 1"}},     {false, 3, 3, {}, {"0 3 3"}},
        {false, 0, 2, {}, {}},
    };
    StartGame({.seats = 2});
    VURN::Player* seat = Seat(0);
    VURN::PlayerImage* image = seat->GetPlayerImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tairwenGiven) + " " + std::to_string(c.rovenaGiven) + " " +
                     std::to_string(c.military));
        const size_t from = session->GetStats()->GetItems().size();
        image->tairwenBonusGiven = c.tairwenGiven;
        image->leaderBonusThisTurn = c.rovenaGiven;
        image->militaryResources = c.military;
        session->PlayerStateLoggingForStats(seat, false);
        EXPECT_EQ(Items("TAIR_RES", from), c.tairwen);
        EXPECT_EQ(Items("ROVGA_RES", from), c.rovena);
    }
}

} // namespace
