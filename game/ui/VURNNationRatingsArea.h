#pragma once
// A strip of a player's ratings: culture points and rating, science points
// and rating, strength and happy faces, each a number label. A screen may
// keep one beside a seat; the seat refreshes it with its shown values.
#include "QORArea.h"
#include "QORBMLabel.h"

#include <array>

namespace VURN {

class Player;

class NationRatingsArea : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "NationRatingsArea"
    enum Rating { CULTURE_POINTS = 0, CULTURE, SCIENCE_POINTS, SCIENCE, STRENGTH, HAPPINESS };
    static constexpr int kRatings = HAPPINESS + 1;

    NationRatingsArea();
    ~NationRatingsArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The numbers of the player's rules model; null changes nothing.
    void UpdateFromPlayer(Player* player);
    QOR::BMLabel* GetLabel(Rating rating) const { return labels[(size_t)rating].get(); }

private:
    std::array<Brask::Ptr<QOR::BMLabel>, kRatings> labels;
};

} // namespace VURN
