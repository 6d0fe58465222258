#include "MessageDialog.h"

#include "MessageBoxService.h"
#include "Seam.h"
#include "Window.h"

namespace fw {

const MessageDialogButton& MessageDialog::ShowModal() const
{
    const Window::ModalWait wait;
    return Seam<MessageBoxService>::Current().ShowDialog(*this);
}

}  // namespace fw
