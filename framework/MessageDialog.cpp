#include "MessageDialog.h"

#include "MessageBoxService.h"
#include "Seam.h"

namespace fw {

const MessageDialogButton& MessageDialog::ShowModal() const
{
    return Seam<MessageBoxService>::Current().ShowDialog(*this);
}

}  // namespace fw
