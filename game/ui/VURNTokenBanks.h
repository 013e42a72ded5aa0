#pragma once
// The supply side of one seat: the pool of free workers, the blue bank
// (blue tokens not on cards), the yellow bank (yellow tokens not yet in the
// population), the raise-population button with its food price, and a row
// of eight happiness faces under the yellow bank. Each bank draws the
// marker of what its emptiness costs: corruption for the blue bank, food
// consumption for the yellow bank. It only shows; the player presentation
// moves the tokens while it carries out the rules' changes.
//
// The class also names the step tables printed on the banks, which the
// rules, the computer opponent and the dialogs read with counts of their own.
#include "QORBMLabel.h"
#include "QORComponent.h"
#include "QORTokenBank.h"

#include <array>

namespace VURN {

class PlayerImage;

class TokenBanks : public QOR::Component {
public:
    // The look of one happiness face.
    enum SmileType : int32_t { Happy = 0, Discontent = 1, Unhappy = 2, Hidden = 3, Suppressed = 4 };
    static constexpr int kFaces = 8;

    // Blue tokens fill two sections of five, then pairs with no limit; the
    // corruption marker stands in the first section without tokens.
    class BlueTokenBank : public QOR::TokenBank {
    public:
        BlueTokenBank();
        ~BlueTokenBank() override;
        void RecountPositions() override;
        void SetCorruptionVisible(bool value) { corruptionVisible = value; }
        QOR::BMLabel* GetCorruptionLabel() const { return label.get(); }
        QOR::Area* GetCorruptionIcon() const { return icon.get(); }

    private:
        Brask::Ptr<QOR::BMLabel> label;
        Brask::Ptr<QOR::Area> icon;
        bool corruptionVisible = true;
    };

    // Yellow tokens lie four to a section, two columns of two; the
    // consumption marker stands after the last section in use.
    class YellowTokenBank : public QOR::TokenBank {
    public:
        YellowTokenBank();
        ~YellowTokenBank() override;
        void RecountPositions() override;
        void SetZoomed(bool value) { zoomed = value; }
        // Sets the flag and lays the tokens out for it.
        void SetZoomedMode(bool value);
        bool IsZoomed() const { return zoomed; }
        void SetConsumptionVisible(bool value) { consumptionVisible = value; }
        QOR::BMLabel* GetConsumptionLabel() const { return label.get(); }
        QOR::Area* GetConsumptionSack() const { return sack.get(); }

    private:
        Brask::Ptr<QOR::BMLabel> label;
        Brask::Ptr<QOR::Area> sack;
        bool zoomed = false;
        bool consumptionVisible = true;
    };

    // Tall layout on screens of ratio 0.89 or more, wide below.
    TokenBanks();
    ~TokenBanks() override;
    // The layout for the canvas's present shape, as when made at it; the
    // tokens stay in their banks.
    void LayOutForScreen();

    // 16 blue, 18 yellow tokens and one free worker.
    void InitTokens();
    // n below 1 creates nothing.
    void CreateBlueTokens(int n);
    void CreateYellowTokens(int n);
    void CreateFreeWorkers(int n);

    void PutBlueToken(Brask::Ptr<QOR::Token> token);
    // The bank's last token, or null when it is empty.
    Brask::Ptr<QOR::Token> TakeBlueToken();
    // Both re-scale the yellow bank when it overflows.
    void PutYellowToken(Brask::Ptr<QOR::Token> token);
    Brask::Ptr<QOR::Token> TakeYellowToken();
    Brask::Ptr<QOR::Token> GetLastYellowTokenPtr() const;
    // Both refresh the faces; a taken worker turns white again.
    void PutFreeWorker(Brask::Ptr<QOR::Token> token);
    Brask::Ptr<QOR::Token> TakeFreeWorker();
    // 21 or more yellow tokens shrink the bank by 10 / ((n + 1) div 2).
    void CheckYellowBankOverflow();

    int GetBlueTokensCount() const { return blueBank->GetTokenCount(); }
    int GetYellowTokensCount() const { return yellowBank->GetTokenCount(); }
    int GetFreeWorkersCount() const { return freeWorkers->GetTokenCount(); }
    BlueTokenBank* GetTokenBankBlue() const { return blueBank.get(); }
    YellowTokenBank* GetTokenBankYellow() const { return yellowBank.get(); }
    QOR::TokenBank* GetTokenBankFreeWorkers() const { return freeWorkers.get(); }
    Brask::Ptr<QOR::Area> GetRaisePopulationButton() const { return raisePopulationButton; }
    QOR::BMLabel* GetPopulationCostLabel() const { return populationCostLabel.get(); }
    QOR::Area* GetSackIcon() const { return sackIcon.get(); }
    QOR::Area* GetLinerIcon() const { return linerIcon.get(); }
    QOR::Area* GetFaceRowArea() const { return faceRowArea.get(); }
    // Index 0 is the rightmost face.
    QOR::Area* GetFace(int index) const;
    SmileType GetFaceType(int index) const;
    float GetBlueHomeX() const { return blueHomeX; }
    float GetYellowHomeX() const { return yellowHomeX; }
    float GetButtonHomeX() const { return buttonHomeX; }
    float GetPoolHomeX() const { return poolHomeX; }

    // The step tables by tokens left in the bank.
    static int GetCorruption(int blueLeft);
    static int GetConsumption(int yellowLeft);
    static int GetPopulationCost(int yellowLeft);
    // Linear between the whole steps around x; the table at whole x.
    static float GetConsuptionAsFloat(float yellowLeft);
    static float GetPopulationCostAsFloat(float yellowLeft);
    // The same tables for this widget's own banks.
    int GetCorruption() const { return GetCorruption(GetBlueTokensCount()); }
    int GetConsumption() const { return GetConsumption(GetYellowTokensCount()); }
    int GetPopulationCost() const { return GetPopulationCost(GetYellowTokensCount()); }

    // The faces and the idle workers' tint from the owner's rules model.
    void UpdateSmileImages();
    // The food price of a worker and the liner icon from the owner's model.
    void UpdateRaisePopLabel();
    // The board look or the detail look of the banks and yellow tokens.
    void ChangeTokensVisualMode(bool detail);
    static Brask::Texture* GetYellowTokenTexture(bool detail);
    // For a copy shown in a dialog; one way.
    void SetDialogMode();

    // The icon the player presentation keeps here; faded in on the pool
    // and out again.
    void SetNoActionIcon(Brask::Ptr<QOR::Component> icon) { noActionIcon = std::move(icon); }
    QOR::Component* GetNoActionIcon() const { return noActionIcon.get(); }
    void PlaceNoActionIcon();
    void RemoveNoActionIcon();

private:
    void BuildPool();
    void BuildBanks();
    void BuildButton();
    void BuildFaces();
    void PlaceParts(bool tall);
    void PlaceFaces();
    PlayerImage* OwnerImage() const;
    void ShowFace(int index, SmileType type);

    Brask::Ptr<BlueTokenBank> blueBank;
    Brask::Ptr<YellowTokenBank> yellowBank;
    Brask::Ptr<QOR::TokenBank> freeWorkers;
    Brask::Ptr<QOR::Area> raisePopulationButton;
    Brask::Ptr<QOR::BMLabel> populationCostLabel;
    Brask::Ptr<QOR::Area> sackIcon;
    Brask::Ptr<QOR::Area> linerIcon;
    Brask::Ptr<QOR::Component> noActionIcon;
    Brask::Ptr<QOR::Area> faceRowArea;
    std::array<Brask::Ptr<QOR::Area>, kFaces> faces;
    std::array<SmileType, kFaces> faceTypes{Hidden, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden};
    float blueHomeX = 0;
    float yellowHomeX = 0;
    float buttonHomeX = 0;
    float poolHomeX = 0;
};

} // namespace VURN
