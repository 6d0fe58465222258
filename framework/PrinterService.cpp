#include "PrinterService.h"

#include "PrinterGraphics.h"

#include <QApplication>
#include <QPrintDialog>

namespace fw {
namespace {

class QtPrintDialog final : public PrinterService {
public:
    std::unique_ptr<Graphics> OpenPrinterDialog() override
    {
        auto page = std::make_unique<PrinterGraphics>();
        QPrintDialog dialog(&page->Printer(), QApplication::activeWindow());
        // The program's print routines print every page they draw, so a page
        // range would be offered but never honoured.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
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
