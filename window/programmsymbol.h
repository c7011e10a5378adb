#pragma once

#include <QIcon>

namespace quotiva {

// The program's icon, for the title bar and the taskbar.
QIcon ProgrammSymbol();

}  // namespace quotiva
