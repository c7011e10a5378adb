#pragma once

#include <QIcon>

namespace quotiva {

// The green check mark shown left of the compute button's caption.
QIcon HakenSymbol();

}  // namespace quotiva
