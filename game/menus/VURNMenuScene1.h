#pragma once
// The main menu scene. For now an empty scene: the start-up opens it after
// the splash; its buttons, music and layout come with the main menu.
#include "QORScene.h"

namespace VURN {

class MenuScene1 : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "MenuScene1"

    static Brask::Ptr<MenuScene1> Create();
    ~MenuScene1() override = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

private:
    MenuScene1() = default;
};

} // namespace VURN
