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

LetterSet Letters() { return {Letter1, Letter2, Letter3, Letter4, Letter5}; }

void SetLetters(const LetterSet& letters)
{
    Letter1 = letters[0];
    Letter2 = letters[1];
    Letter3 = letters[2];
    Letter4 = letters[3];
    Letter5 = letters[4];
}

void Release()
{
    std::vector<int>().swap(NumberSet);
    for (std::string* text : {&String1, &FontColor, &Letter1, &Letter2, &Letter3, &Letter4, &Letter5})
        std::string().swap(*text);
}

}  // namespace Module1
