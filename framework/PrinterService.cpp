#include "PrinterService.h"

#include "PrinterGraphics.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

#include <array>

namespace fw {
namespace {

// Where Qt's CUPS engine keeps the job's CUPS options, name and value in
// turn (its private PPK_CupsOptions); other engines keep none.
constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// The CUPS options that leave pages out of a job.
const QStringList PageChoices = {QStringLiteral("page-ranges"), QStringLiteral("page-set")};
// The widgets of Qt's Unix print dialog that offer them: the print range
// ("Pages from ... to", a list of pages) and the page set (odd or even).
constexpr std::array PageChoiceWidgets = {"gbPrintRange", "pageSetLabel", "pageSetCombo"};

// The program's print routines print every page they draw, and a bingo
// sheet left out would still count its card numbers as printed: the dialog
// offers no choice of pages. Qt shows its page choices on a CUPS system
// however the options are set, so they are hidden each time it is shown.
class EveryPageDialog final : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        for (const char* name : PageChoiceWidgets)
            if (QWidget* choice = findChild<QWidget*>(QLatin1String(name)))
                choice->hide();
    }
};

// Whatever the dialog left on the printer, every page goes to it; the
// copies and their collation stay as chosen.
void printEveryPage(QPrinter& printer)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintEngine& engine = *printer.printEngine();
    const QStringList options = engine.property(CupsOptions).toStringList();
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (!PageChoices.contains(options[i]))
            kept << options[i] << options[i + 1];
    if (kept.size() != options.size())
        engine.setProperty(CupsOptions, kept);
}

class QtPrintDialog final : public PrinterService {
public:
    std::unique_ptr<Graphics> OpenPrinterDialog() override
    {
        auto page = std::make_unique<PrinterGraphics>();
        EveryPageDialog dialog(&page->Printer(), QApplication::activeWindow());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        printEveryPage(page->Printer());
        return page;
    }
};

}  // namespace

PrinterService& PrinterService::Real()
{
    static QtPrintDialog dialog;
    return dialog;
}

}  // namespace fw
