#pragma once

#include <QString>

class QPrintDialog;

// Where the user sends a print job in the real print dialog: to the print
// queue of that name, or, when a file is given, to "Print to File (PDF)"
// writing that file.
struct PrintTarget {
    QString queue;
    QString file;
};

// Chooses the target in the dialog's own widgets, as the user does.
void ChoosePrintTarget(QPrintDialog& dialog, const PrintTarget& target);

// Answers the next real print dialog, once it is up, as the user does:
// the target chosen, then Print.
void AnswerPrintDialog(const PrintTarget& target);
