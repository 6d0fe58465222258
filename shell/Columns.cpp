#include "Columns.h"

#include "Module1.h"

namespace Columns {

int OfValue(int value) { return value / NumbersPerColumn; }

int FirstNumber(int column) { return column * NumbersPerColumn + 1; }

std::string Letter(int column) { return Module1::Letters().at(column); }

}  // namespace Columns
