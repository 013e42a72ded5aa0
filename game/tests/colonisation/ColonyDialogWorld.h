#pragma once
// The colonisation dialogs on a game scene of the Noop renderer: seats with
// units of the test's own (their cards on the boards as well as in the
// rules), leaders, military hands, and the dialogs opened as the states
// open them and driven through the gesture engine with a captured event
// stream.
#include "AggressionWorld.h"
#include "VURNCivil.h"
#include "QORToken.h"
#include "VURNCivilCard.h"
#include "VURNGameEvent.h"
#include "VURNGameScene.h"
#include "VURNMilitary.h"
#include "VURNGameSession.h"
#include "VURNPlayerArea.h"
#include "VURNSessionConfig.h"
#include "VURNTechSlot.h"
#include "VURNTestWorldBase.h"

#include <memory>
#include <string>

namespace ColonisationTest {

class ColonyDialogWorld : public AggressionTest::AggressionWorld {
public:
    explicit ColonyDialogWorld(int seats = 3) : AggressionWorld(seats) { session->SetTurnPlayer(&Seat(0)); }

    // `count` units of strength `strength` in the seat's first slot of the
    // unit type ("inf", "cav", "art"); the card lies on the board too.
    VURN::Civil* GiveUnits(int seat, const char* type, int strength, int count) {
        const std::string id = std::string("TEST_") + type + std::to_string(strength);
        const std::string yaml = "{id: " + id + ", age: -1, type: " + type +
                                 ", building_cost: 2, effect: {x: " + std::to_string(strength) + "}}";
        Brask::Ptr<VURN::Civil> unit(new VURN::Civil(*VURNTest::YamlTree(yaml.c_str())));
        units.push_back(unit);
        VURN::TechSlot* slot = Image(seat).GetTechSlotForTech(unit.get());
        slot->civil = unit.get();
        slot->developed = true;
        slot->workers = int8_t(count);
        Brask::Ptr<VURN::CivilCard> card(new VURN::CivilCard(unit));
        Seat(seat).GetPlayerArea()->AddCivilCard(card);
        for (int i = 0; i < count; ++i)
            card->PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
        return unit.get();
    }

    // A leader of that identifier in the seat's rules and on its board.
    void GiveLeader(int seat, const char* id) {
        const std::string yaml = std::string("{id: ") + id + ", age: 1, type: P, status: p, count: [1, 1, 1]}";
        Brask::Ptr<VURN::Civil> leader(new VURN::Civil(*VURNTest::YamlTree(yaml.c_str())));
        units.push_back(leader);
        Image(seat).leader = leader.get();
        Seat(seat).GetPlayerArea()->AddCivilCard(Brask::Ptr<VURN::CivilCard>(new VURN::CivilCard(leader)));
    }

    // A colony whose strength bonus ("x") is 1.
    VURN::Military* Colony() {
        if (!colony)
            colony = new VURN::Military(*VURNTest::YamlTree("{id: TEST_COLONY, age: 1, type: N, count: '1', "
                                                            "effect: {x: 1, D: 1, IF: 3}}"));
        return colony.get();
    }

    void SetDigitalRules(bool digital) {
        if (!session->GetSessionConfig())
            session->SetSessionConfig(Brask::Ptr<VURN::SessionConfig>(new VURN::SessionConfig()));
        session->GetSessionConfig()->isColonizationSingleRounded = digital;
    }

    // The dialog added to the scene, shown and grown.
    template <typename D> Brask::Ptr<D> Open(Brask::Ptr<D> dialog) {
        scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        Settle();
        return dialog;
    }

    // The big digits as pictures of their own, so that a badge's number
    // can be read back; call before the badge is drawn.
    void InstallDigits() {
        if (!Brask::ResourceManager::GetInstance())
            resources = std::make_unique<Brask::ResourceManager>();
        for (int d = 0; d < 10; ++d)
            digits[d] = MilitaryVisTest::InstallPicture(("Cards/img/big_" + std::to_string(d) + ".png").c_str());
    }
    // The number a badge shows in those digits; -1 for a picture of no digit.
    int BadgeNumber(const QOR::Component& badge) const { return MilitaryVisTest::BadgeNumber(badge, digits); }

    std::vector<Brask::Ptr<VURN::Civil>> units;
    Brask::Ptr<VURN::Military> colony;
    Brask::Texture* digits[10] = {};
    std::unique_ptr<Brask::ResourceManager> resources;
};

} // namespace ColonisationTest
