#include "RealPrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

#include <gtest/gtest.h>

void ChoosePrintTarget(QPrintDialog& dialog, const PrintTarget& target)
{
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    if (target.file.isEmpty()) {
        const int queue = printers->findText(target.queue);
        ASSERT_GE(queue, 0) << "no queue " << target.queue.toStdString();
        printers->setCurrentIndex(queue);
        return;
    }
    // "Print to File (PDF)" comes last, after any printer of the machine.
    printers->setCurrentIndex(printers->count() - 1);
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    file->setText(target.file);
}

void AnswerPrintDialog(const PrintTarget& target)
{
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, target] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        ChoosePrintTarget(*dialog, target);
        dialog->accept();
    });
    poll->start(10);
}
