#pragma once

#include <QString>

// Where the user sends a print job in the real print dialog: to the print
// queue of that name, or, when a file is given, to "Print to File (PDF)"
// writing that file.
struct PrintTarget {
    QString queue;
    QString file;
};

// Answers the next real print dialog, once it is up, as the user does:
// the target chosen, then Print.
void AnswerPrintDialog(const PrintTarget& target);
