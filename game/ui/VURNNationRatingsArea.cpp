#include "VURNNationRatingsArea.h"

#include "VURNPlayer.h"

namespace VURN {

const char* const NationRatingsArea::CLASS_NAME = "NationRatingsArea";

namespace {
constexpr float kCellWidth = 90;
constexpr float kHeight = 60;
} // namespace

NationRatingsArea::NationRatingsArea() {
    SetSize(kCellWidth * kRatings, kHeight);
    for (int i = 0; i < kRatings; ++i) {
        Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(0, 0, kCellWidth, kHeight, "", false));
        label->SetFont("#roboto");
        label->SetColor(0, 0, 0, 255);
        Add(Brask::Ptr<QOR::Component>(label.get()), kCellWidth * (float)i, 0);
        labels[(size_t)i] = label;
    }
}

NationRatingsArea::~NationRatingsArea() = default;

bool NationRatingsArea::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Area::Is(className);
}

void NationRatingsArea::UpdateFromPlayer(Player* player) {
    const PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return;
    const std::array<int, kRatings> values{image->culturePoints,  image->cultureRating,  image->sciencePoints,
                                           image->scienceRating,  image->strengthRating, image->happyFaces};
    for (size_t i = 0; i < values.size(); ++i)
        labels[i]->SetText(Brask::String::Format("%d", values[i]).c_str());
}

} // namespace VURN
