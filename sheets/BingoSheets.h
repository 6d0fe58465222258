#pragma once

#include "EventTurns.h"
#include "SheetLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace fw {
class Graphics;
}

// Bingo sheets: four cards to a page, each column of a card a random choice
// from the column's 15 numbers, the centre square free, every card numbered.
class BingoSheets {
public:
    // Shows the print dialog, then prints Module1.BatchSize sheets, one a
    // page; nothing after a cancel or for a batch below 1. The cards carry
    // the numbers from Module1.CardNumber on, which goes up by 4 a sheet.
    // Once the pages are drawn, before the job ends (its file takes its
    // place, or it goes to the print server), keepCardNumbers is run to save
    // the card number that follows the batch; it returns what to tell when
    // it could not. Once the job has ended, that is told, then a job that
    // could not be printed whole is reported; its card numbers stay used.
    // Asked while a batch prints, it does nothing.
    static void PrintBatch(const std::function<std::string()>& keepCardNumbers = {});

private:
    BingoSheets(fw::Graphics& page, int nextCard) : page_(page), nextCard_(nextCard) {}

    static void printSheets(fw::Graphics& page);

    void drawSheet();
    void drawSquares();
    void drawLetters();
    void drawMakerLines();
    void drawCardNumbers();
    void fillColumns();
    void fillColumn(int column, const SheetLayout::CardPlace& card, std::vector<int>& values);
    void write(const std::string& text, int x, int y, SheetLayout::TextStyle style);

    fw::Graphics& page_;
    int nextCard_;
    fw::EventTurns turns_;

    static inline bool printing_ = false;
};
