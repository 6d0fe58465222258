#pragma once

#include <array>

// Where everything stands on a bingo sheet, in points from the top-left
// corner of the printable area of a portrait page: four cards of 5 by 5
// squares, two above two. The right cards are not an even shift of the left
// ones, so their places are listed, not computed.
namespace SheetLayout {

struct Point {
    int x;
    int y;
};

enum Card { TL, TR, BL, BR };
enum Side { LeftCards, RightCards };

struct CardPlace {
    Point firstSquare;        // top-left corner of column 1, row 1
    Point makerLine;
    Point cardNumber;         // inside the centre square, under "FREE"
    Point free;
    int letterBaseline;
    int firstNumberBaseline;  // row 1; each further row one square pitch lower
    Side side;                // which x of the column places applies
};

// In the order the sheet is drawn: TL, TR, BL, BR.
inline constexpr std::array<CardPlace, 4> Cards = {{
    {{10, 100}, {20, 55}, {120, 250}, {120, 235}, 90, 135, LeftCards},
    {{308, 100}, {318, 55}, {418, 250}, {418, 235}, 90, 135, RightCards},
    {{10, 448}, {20, 403}, {120, 598}, {120, 583}, 438, 485, LeftCards},
    {{308, 448}, {318, 403}, {418, 598}, {418, 583}, 438, 485, RightCards},
}};

// The x of a column's letter and numbers on the cards of one side. A narrow
// "I" and a one-digit number are moved right to stand nearer the middle.
struct ColumnX {
    int letter;
    int letterI;
    int number;
    int oneDigitNumber;
};

inline constexpr std::array<std::array<ColumnX, 2>, 5> ColumnPlaces = {{
    {{{28, 33, 18, 28}, {323, 328, 315, 325}}},
    {{{78, 86, 70, 70}, {373, 381, 368, 368}}},
    {{{130, 135, 123, 123}, {426, 431, 420, 420}}},
    {{{180, 187, 174, 174}, {476, 483, 472, 472}}},
    {{{233, 239, 226, 226}, {529, 535, 524, 524}}},
}};

// The order in which the cards' columns are filled, column by column; it
// fixes which random draw lands on which card.
inline constexpr std::array<std::array<Card, 4>, 5> FillOrder = {{
    {TL, TR, BL, BR},
    {TL, BL, TR, BR},
    {TL, TR, BL, BR},
    {TL, TR, BL, BR},
    {TL, TR, BL, BR},
}};

inline constexpr int SquareSize = 50;
inline constexpr int SquarePitch = 52;
inline constexpr int Rows = 5;
inline constexpr int CentreColumn = 2;
inline constexpr int CentreRow = 2;

// The printable area the sheet needs, reaching to the bottom-right card's
// last square; the cards are square, as many columns as rows. A smaller
// one gets the sheet shrunk to fit.
inline constexpr int Width = Cards[BR].firstSquare.x + (Rows - 1) * SquarePitch + SquareSize;
inline constexpr int Height = Cards[BR].firstSquare.y + (Rows - 1) * SquarePitch + SquareSize;

// Size and wrap width of each kind of text.
struct TextStyle {
    double size;
    double wrap;
};

inline constexpr TextStyle LetterText{30, 10};
inline constexpr TextStyle MakerText{10, 300};
inline constexpr TextStyle CardNumberText{10, 100};
inline constexpr TextStyle FreeText{14, 100};
inline constexpr TextStyle NumberText{30, 100};

}  // namespace SheetLayout
