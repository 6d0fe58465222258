#include "MenuBar2.h"

#include "MenuDesign.h"
#include "SingleObject.h"

MenuBar2::MenuBar2() { MenuDesign::Build(*this, MenuDesign::HelpMenus()); }

MenuBar2& MenuBar2::Instance() { return fw::SingleObject<MenuBar2>::Instance(); }

bool MenuBar2::Exists() { return fw::SingleObject<MenuBar2>::Exists(); }

void MenuBar2::Release() { fw::SingleObject<MenuBar2>::Release(); }
