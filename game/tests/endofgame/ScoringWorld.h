#pragma once
// The end-of-game dialog and its scoring panels over a started game of the
// shipped catalogue: leaders and wonders put in play as the game does, a
// layered panel picture written into "rom://", frames that step the dialog.
#include "EndOfGameWorld.h"

#include "BraskResourceManager.h"
#include "PsdWriter.h"
#include "VURNCivilCard.h"
#include "VURNHandManager.h"
#include "VURNPlayerScoringPanel.h"

#include <fstream>
#include <memory>

namespace EndOfGameTest {

using Panel = VURN::EndOfGameDialog::PlayerScoringPanel;

class ScoringWorld : public EndOfGameWorld {
protected:
    Brask::Ptr<VURN::CivilCard> GiveToHand(int seat, const char* id) {
        Brask::Ptr<VURN::CivilCard> card = loader->CreateCivilCard(Civ(id));
        Seat(seat)->GetHandManager()->AddCivilCard(card.get());
        Seat(seat)->GetPlayerImage()->AddCivilToHand(card->GetCivil(), false, -1);
        return card;
    }
    void PlayLeader(int seat, const char* id) { Seat(seat)->DoPlayLeader(GiveToHand(seat, id).get()); }
    void FinishWonder(int seat, const char* id) {
        Brask::Ptr<VURN::CivilCard> card = GiveToHand(seat, id);
        Seat(seat)->DoStartWonderFromHand(card->GetCivil(), (int)Seat(seat)->GetPlayerImage()->civilHand.size() - 1);
        Seat(seat)->DoFinishWonder();
    }

    // The panel picture with the layers given, each a 10 x 10 square.
    void WritePanelPicture(const std::vector<std::string>& names) {
        std::vector<PsdPack::Layer> layers;
        int left = 0;
        for (const std::string& name : names) {
            PsdPack::Layer layer;
            layer.name = name;
            layer.left = left;
            layer.top = 20;
            layer.width = layer.height = 10;
            layer.rgba.assign(10 * 10 * 4, 200);
            layers.push_back(layer);
            left += 20;
        }
        const std::string bytes = PsdPack::WritePsd(1000, 260, layers, PsdPack::Compression::Raw);
        std::filesystem::create_directories(root / "rom" / "gamescene");
        std::ofstream(root / "rom" / "gamescene" / "final_scoring_panel.psd", std::ios::binary) << bytes;
        if (!Brask::ResourceManager::GetInstance())
            resources = std::make_unique<Brask::ResourceManager>();
    }

    // The dialog as the end-of-game state makes it, on the board's root.
    VURN::EndOfGameDialog& OpenDialog() {
        dialog = new VURN::EndOfGameDialog();
        scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(dialog.get()));
        return *dialog;
    }

    Panel& PanelOf(int seat) const {
        for (const Brask::Ptr<Panel>& panel : dialog->GetPanels())
            if (panel->GetPlayer() == Seat(seat))
                return *panel;
        ADD_FAILURE() << "no panel of seat " << seat;
        return *dialog->GetPanels().front();
    }
    std::vector<int> SeatsInOrder() const {
        std::vector<int> seats;
        for (const Brask::Ptr<Panel>& panel : dialog->GetPanels())
            seats.push_back(panel->GetSeat());
        return seats;
    }
    // Dialog frames only, the game standing still.
    void DialogFrames(int count, float ms = kFrameMs) {
        for (int i = 0; i < count; ++i) {
            Brask::AnimTimeline::updateRunCount();
            dialog->UpdateComponent(ms);
        }
    }

    void TearDown() override {
        dialog = nullptr;
        EndOfGameWorld::TearDown();
        resources.reset();
    }

    Brask::Ptr<VURN::EndOfGameDialog> dialog;
    std::unique_ptr<Brask::ResourceManager> resources;
};

} // namespace EndOfGameTest
