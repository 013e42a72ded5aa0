#pragma once
// The zoomed player's two token banks at a larger scale: the blue bank
// with its three corruption steps, the yellow bank with its consumption
// and population-cost sections, and the happy faces the population needs.
// The step that applies now is bright, the others shaded. Every `Show`
// rebuilds it from the zoomed player of that moment.
#include "VURNDialog.h"
#include "VURNTokenBanks.h"

#include <array>

namespace VURN {

class TokenBanksDetailDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "TokenBanksDetailDialog"
    static constexpr int kCorruptionSteps = 3;
    static constexpr int kSections = 6;
    static constexpr int kFaces = 8;

    TokenBanksDetailDialog();
    ~TokenBanksDetailDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void Show() override;
    void Hide(bool removeWhenDone) override;
    // The centre of the zoomed player's token banks, so that the dialog
    // grows out of them.
    CIwFVec2 GetClosedPosition() override;

    TokenBanks::BlueTokenBank* GetBlueBank() const { return blueBank.get(); }
    TokenBanks::YellowTokenBank* GetYellowBank() const { return yellowBank.get(); }
    QOR::Area* GetCorruptionShade(int i) const { return corruptionShades[(size_t)i].get(); }
    QOR::Area* GetSectionShade(int i) const { return sectionShades[(size_t)i].get(); }
    // Entry 0 is the rightmost place.
    QOR::Area* GetFace(int k) const { return faces[(size_t)k].get(); }
    const char* GetFacePicture(int k) const { return facePictures[(size_t)k]; }
    QOR::BMLabel* GetCorruptionValue(int i) const { return corruptionValues[(size_t)i].get(); }
    QOR::BMLabel* GetConsumptionValue(int i) const { return consumptionValues[(size_t)i].get(); }
    QOR::BMLabel* GetPopulationCostValue(int i) const { return costValues[(size_t)i].get(); }

private:
    void BuildBanks();
    void BuildFaces();
    void BuildCaptions();
    void BuildCorruptionSteps();
    void BuildSections();
    void FillTokens(const PlayerImage& image);
    void ShadeSteps(const PlayerImage& image);
    void ShowFaces(PlayerImage& image);

    Brask::Ptr<TokenBanks::YellowTokenBank> yellowBank;
    Brask::Ptr<TokenBanks::BlueTokenBank> blueBank;
    Brask::Ptr<QOR::Area> blueBand;
    Brask::Ptr<QOR::Area> yellowBand;
    std::array<Brask::Ptr<QOR::Area>, kCorruptionSteps> corruptionShades;
    std::array<Brask::Ptr<QOR::Area>, kSections> sectionShades;
    std::array<Brask::Ptr<QOR::Area>, kFaces> faces;
    std::array<const char*, kFaces> facePictures{};
    std::array<Brask::Ptr<QOR::BMLabel>, kCorruptionSteps> corruptionValues;
    std::array<Brask::Ptr<QOR::BMLabel>, kSections> consumptionValues;
    std::array<Brask::Ptr<QOR::BMLabel>, kSections> costValues;
};

} // namespace VURN
