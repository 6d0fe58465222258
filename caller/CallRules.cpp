#include "CallRules.h"

#include "Text.h"

namespace CallRules {

std::string CallText(const std::string& letter, int number) { return letter + " " + fw::Str(number); }

std::string SpokenText(const std::string& letter, int number)
{
    const std::string digits = fw::Str(number);
    const std::string tens = digits.size() > 1 ? fw::Left(digits, 1) : std::string();
    const std::string units = fw::Right(digits, 1);
    return letter + "-" + digits + ". " + letter + tens + "," + units;
}

int PeriodFor(int sliderValue) { return 31000 - sliderValue; }

std::string SpeedText(int sliderValue)
{
    const int d = fw::Int((sliderValue - 1000) / 10.0);
    const int e = fw::Int(d / 10.0 + 50.0);
    return fw::Str(35.0 - e / 10.0) + " Sec";
}

}  // namespace CallRules
