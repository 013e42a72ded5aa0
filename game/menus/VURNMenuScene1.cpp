#include "VURNMenuScene1.h"

namespace VURN {

const char* const MenuScene1::CLASS_NAME = "MenuScene1";

Brask::Ptr<MenuScene1> MenuScene1::Create() { return Brask::Ptr<MenuScene1>(new MenuScene1()); }

bool MenuScene1::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

} // namespace VURN
