#include "ColumnLetters.h"

#include "CheckGroups.h"
#include "Label.h"
#include "MenuBar1.h"
#include "Window1.h"

namespace ColumnLetters {

void Use(const Module1::LetterSet& letters, bool markDefault)
{
    Module1::SetLetters(letters);
    const Window1& caller = Window1::Instance();
    fw::Label* const labels[] = {&caller.StaticText1(), &caller.StaticText2(), &caller.StaticText3(),
                                      &caller.StaticText4(), &caller.StaticText5()};
    for (std::size_t column = 0; column < letters.size(); ++column)
        labels[column]->SetText(letters[column]);
    CheckGroups::CheckOnly(MenuBar1::Instance(), CheckGroups::Letters, markDefault);
}

}  // namespace ColumnLetters
