#include "QuitMenuItem.h"

#include "Services.h"

namespace fw {

void QuitMenuItem::defaultAction() { Quit(0); }

}  // namespace fw
