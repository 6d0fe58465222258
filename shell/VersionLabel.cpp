#include "VersionLabel.h"

#include "Application.h"
#include "Label.h"

namespace VersionLabel {

void ShowRunningVersion(fw::Label& label)
{
    label.SetText(fw::Application::Instance()->LongVersion());
    label.WidenToText();
}

}  // namespace VersionLabel
