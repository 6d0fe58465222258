#include "CardNumbers.h"

namespace CardNumbers {

int FirstOfSheet(int next) { return next > Largest - PerSheet ? 1 : next; }

int AfterSheets(int next, int sheets)
{
    for (int sheet = 0; sheet < sheets; ++sheet)
        next = FirstOfSheet(next) + PerSheet;
    return next;
}

}  // namespace CardNumbers
