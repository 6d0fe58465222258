#pragma once

#include "MenuItem.h"

// The items of the application's menu bar whose check marks the program
// keeps, found by name whatever window is in front.
fw::MenuItem& PrintBatchSizeBingoSheets();
fw::MenuItem& PrintBatchSizeBingoSheets1();
fw::MenuItem& PrintBatchSizeBingoSheets2();
fw::MenuItem& PrintBatchSizeBingoSheets3();
fw::MenuItem& PrintBatchSizeBingoSheets4();
fw::MenuItem& PrintBatchSizeBingoSheets5();
fw::MenuItem& FontColorBlue();
fw::MenuItem& FontColorGreen();
fw::MenuItem& FontColorRed();
fw::MenuItem& FontColorOrange();
fw::MenuItem& FontColorPurple();
fw::MenuItem& FontColorBlack();
fw::MenuItem& SoundOn();
fw::MenuItem& SoundOff();
fw::MenuItem& SetupUseDefaultLettersBINGO();
fw::MenuItem& SetupChangeLetters();
