#include "Module1.h"

namespace Module1 {

void Create()
{
    SoundFlag = false;
    BatchSize = 0;
    CardNumber = 0;
    for (std::string* text : {&FontColor, &Letter1, &Letter2, &Letter3, &Letter4, &Letter5, &String1})
        text->clear();
    NumberSet.assign(BallCount, 0);
    Plays = 0;
    Balls = 0;
    MyNumber = 0;
    DefaultBingo = false;
    C = fw::RGB(0, 0, 0);
}

std::vector<std::string> Letters() { return {Letter1, Letter2, Letter3, Letter4, Letter5}; }

void Release()
{
    std::vector<int>().swap(NumberSet);
    for (std::string* text : {&String1, &FontColor, &Letter1, &Letter2, &Letter3, &Letter4, &Letter5})
        std::string().swap(*text);
}

}  // namespace Module1
