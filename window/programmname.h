#pragma once

#include <QString>

namespace quotiva {

// The executable's file name without extension: the title of every box.
QString Programmname();

}  // namespace quotiva
