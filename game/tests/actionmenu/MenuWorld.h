#pragma once
// A game board on the Noop renderer with the shipped card catalogue, this
// device driving seat 0, the session put into a chosen phase, and an echo
// texts table: a key renders as key(arg1|arg2…), so tests read which key
// was chosen and with which arguments in which order.
#include "OverviewWorld.h"
#include "SceneWorld.h"

#include "BraskRenderer.h"
#include "VURNFontKeys.h"
#include "VURNInterfaceFonts.h"
#include <bgfx/bgfx.h>

#include "VURNActionMenu.h"
#include "VURNCardDetailArea.h"
#include "VURNCivilCard.h"
#include "VURNHandManager.h"
#include "VURNPlayerImage.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace MenuTest {

// `kinds` names the arguments in order: P a player, n a number, s a text.
inline std::string EchoTemplate(const std::string& key, const std::string& kinds) {
    std::string text = key + "(";
    int players = 0, numbers = 0, strings = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i)
            text += "|";
        int& count = kinds[i] == 'P' ? players : kinds[i] == 'n' ? numbers : strings;
        text += "[" + std::string(1, kinds[i]) + (count ? std::to_string(count) : "") + "]";
        ++count;
    }
    return text + ")";
}

// Sets the echo form of each key in the game texts table.
inline void UseEchoTexts(QOR::Game& game, std::initializer_list<std::pair<const char*, const char*>> keys) {
    Brask::Ptr<QOR::StringManager> texts = game.GetStringManager("gameStrings");
    ASSERT_TRUE(texts);
    for (const auto& [key, kinds] : keys)
        texts->SetText(key, EchoTemplate(key, kinds).c_str());
}

constexpr int32_t kActionPhase = 11;
constexpr int32_t kPoliticsPhase = 1;

// Pictures from the build's rom tree, and the interface fonts on one face
// with fixed advances rendered by the Noop device, so texts have widths.
struct TextSupport : OverviewTest::RomDrive {
    TextSupport() {
        bgfx::init(bgfx::Init{});
        renderer = new Brask::Renderer();
        renderer->Initialize();
        static const VURN::InterfaceFont kFonts[] = {
            {VURN::FontKeys::kTitle, "fonts/dejavusansmono.ttf", 20, 0},
            {VURN::FontKeys::kCost, "fonts/dejavusansmono.ttf", 20, 0},
            {VURN::FontKeys::kScore, "fonts/dejavusansmono.ttf", 20, 0},
        };
        VURN::RegisterInterfaceFonts(*Brask::ResourceManager::GetInstance(), kFonts, false);
    }
    ~TextSupport() {
        renderer = nullptr;
        bgfx::shutdown();
    }
    Brask::Ptr<Brask::Renderer> renderer;
};

class MenuWorld : public TextSupport,
                  public VURNTest::GameWorld<SceneTest::ScreenGame, VURN::GameSession, VURN::Player> {
public:
    // `surface`: the window's pixels (a drawn frame clips by them).
    explicit MenuWorld(const char* flags = nullptr, int seats = 2, SceneTest::Surface surface = {}) {
        game = SceneTest::ScreenGame::Headless(surface.width, surface.height);
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Start(new VURN::GameSession(game.get()), VURNTest::NewSessionConfig(300, 1234, flags, false));
        for (int i = 0; i < seats; ++i)
            Join(new VURN::Player(session.get()), i, true);
        scene = new VURN::GameScene(false);
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        for (auto& seat : players)
            seat->CreateComponents();
        session->SetThisPlayer(players[0].get());
        ActionPhaseOf(0, 2);
    }
    ~MenuWorld() {
        for (auto& seat : players)
            seat->SetPlayerArea(nullptr);
        ClearUndoLists();
        scene = nullptr;
        Close();
    }

    // Seat `seat` on turn in its action phase of round `round`.
    void ActionPhaseOf(int seat, int round) {
        session->SetTurnPlayer(players[size_t(seat)].get());
        session->SetPoliticsAndActionsPhase(kActionPhase, false);
        session->SetRound(round);
        for (size_t i = 0; i < players.size(); ++i)
            players[i]->active = int(i) == seat;
    }

    VURN::PlayerImage& Image(int seat = 0) { return *players[size_t(seat)]->GetPlayerImage(); }
    VURN::Civil* Civil(const char* id) { return loader->TouchCertainCivil(Brask::String(id)); }

    // A card of the seat's hand, in the model and on the board.
    Brask::Ptr<VURN::CivilCard> InHand(int seat, const char* id) {
        VURN::Civil* civil = Civil(id);
        EXPECT_NE(civil, nullptr) << id;
        VURN::Player& owner = *players[size_t(seat)];
        owner.GetPlayerImage()->AddCivilToHand(civil, false, -1);
        Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(Brask::Ptr<VURN::Civil>(civil)));
        card->SetOwner(&owner);
        card->SetStatus(VURN::MyCard::CSInHand);
        owner.GetHandManager()->AddCivilCard(card.get());
        return card;
    }

    // A new menu prepared for the card of `owner`.
    Brask::Ptr<VURN::ActionMenu> MenuFor(VURN::MyCard* card, int owner, int index = -1) {
        Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
        menu->PrepareActionMenuForCard(card, players[size_t(owner)].get(), index);
        return menu;
    }

    Brask::Ptr<VURN::GameScene> scene;
};

// The ids and texts of a menu's buttons, in order.
inline std::vector<std::pair<std::string, std::string>> Buttons(const VURN::ActionMenu& menu) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& button : menu.GetButtons())
        out.emplace_back(button->id.c_str(), button->text.c_str());
    return out;
}

} // namespace MenuTest
