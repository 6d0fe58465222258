#pragma once

#include "Graphics.h"

#include <memory>

namespace fw {

// The platform's print dialog.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The page surface of the printer chosen, or null when the dialog was
    // cancelled.
    virtual std::unique_ptr<Graphics> OpenPrinterDialog() = 0;

    static PrinterService& Real();
};

}  // namespace fw
