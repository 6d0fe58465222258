#include "ColumnLetters.h"

#include "CheckGroups.h"
#include "MenuBar1.h"
#include "Window1.h"

namespace ColumnLetters {

void Use(const Module1::LetterSet& letters, bool markDefault)
{
    Module1::SetLetters(letters);
    Window1::Instance().ShowLetters();
    CheckGroups::CheckOnly(MenuBar1::Instance(), CheckGroups::Letters, markDefault);
}

}  // namespace ColumnLetters
