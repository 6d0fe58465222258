#include "MenuBar1.h"

#include "MenuDesign.h"
#include "SingleObject.h"

MenuBar1::MenuBar1() { MenuDesign::Build(*this, MenuDesign::MainMenus()); }

MenuBar1& MenuBar1::Instance() { return fw::SingleObject<MenuBar1>::Instance(); }

bool MenuBar1::Exists() { return fw::SingleObject<MenuBar1>::Exists(); }

void MenuBar1::Release() { fw::SingleObject<MenuBar1>::Release(); }
