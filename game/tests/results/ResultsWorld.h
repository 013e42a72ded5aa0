#pragma once
// The aggression world with cards of the tests' own: militaries and civils
// defined from YAML and kept alive, and the children of a component found
// by type.
#include "AggressionWorld.h"
#include "VURNCivil.h"
#include "VURNMilitary.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

#include <string>
#include <vector>

namespace ResultsTest {

class ResultsWorld : public AggressionTest::AggressionWorld {
public:
    explicit ResultsWorld(int seats = 2) : AggressionWorld(seats) {}

    // "{id: X, age: 1, type: A}" and the like.
    VURN::Military* Mil(const std::string& yaml) {
        militaries.push_back(Brask::Ptr<VURN::Military>(new VURN::Military(*VURNTest::YamlTree(yaml.c_str()))));
        return militaries.back().get();
    }
    VURN::Military* Aggression(const char* id, int age = 2) {
        return Mil("{id: " + std::string(id) + ", age: " + std::to_string(age) + ", type: A}");
    }
    VURN::Civil* Civ(const std::string& yaml) {
        civils.push_back(Brask::Ptr<VURN::Civil>(new VURN::Civil(*VURNTest::YamlTree(yaml.c_str()))));
        return civils.back().get();
    }
    // A building of the age with its resource cost.
    VURN::Civil* Building(const char* id, int cost, const char* type = "mine", int age = 1) {
        return Civ("{id: " + std::string(id) + ", age: " + std::to_string(age) + ", type: " + type +
                   ", technology_cost: [3, 0], building_cost: " + std::to_string(cost) + "}");
    }

    // The seat's special technology of the type ("expl", "civil", "milit",
    // "build") in play, with its science cost and effect ("{I: 1}").
    VURN::Civil* SpecialTech(int seat, const char* id, const char* type, int age, int cost,
                             const char* effect = "{}") {
        VURN::Civil* tech = Civ("{id: " + std::string(id) + ", age: " + std::to_string(age) + ", type: " + type +
                                ", technology_cost: [" + std::to_string(cost) + ", 0], effect: " + effect + "}");
        Image(seat).specialTechs[(size_t)tech->GetSpecTechType()] = tech;
        return tech;
    }
    // A war of the card between seat 0 (attacker) and seat 1 with the two
    // strengths recorded, queued in both seats' rules.
    VURN::UnresolvedAction* War(const char* card, int attack, int defence) {
        Brask::Ptr<VURN::UnresolvedAction> war(new VURN::UnresolvedAction(
            VURN::UnresolvedAction::War, Mil("{id: " + std::string(card) + ", age: 2, type: W}"), &Seat(0), &Seat(1),
            attack));
        war->firstNumber = attack;
        war->secondNumber = defence;
        for (int seat : {0, 1})
            Image(seat).wars.push_back(war);
        return war.get();
    }

    std::vector<Brask::Ptr<VURN::Military>> militaries;
    std::vector<Brask::Ptr<VURN::Civil>> civils;
};

template <typename T> std::vector<T*> ChildrenOf(const QOR::Component& parent) {
    std::vector<T*> out;
    for (const auto& child : parent.GetChildren())
        if (auto* typed = dynamic_cast<T*>(child.get()))
            out.push_back(typed);
    return out;
}

} // namespace ResultsTest
