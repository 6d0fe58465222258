#include "WindowDesign.h"

#include "Label.h"
#include "PushButton.h"

namespace fw {

void ApplyDesign(Window& window, const WindowDesign& design)
{
    window.SetTitle(design.title);
    window.SetMaximizeButton(false);
    window.SetMinimizeButton(design.minimizeButton);
    window.SetModal(design.modal);
    window.SetFixedSize(design.width, design.height);
}

namespace {

template <class C>
C& addDesigned(Window& window, const ControlDesign& design)
{
    auto& control = window.AddControl<C>(design.name);
    control.SetBounds(design.bounds);
    control.SetTextFont(design.font);
    control.SetTextSize(design.size);
    control.SetBold(design.bold);
    return control;
}

}  // namespace

Label& AddLabel(Window& window, const LabelDesign& design)
{
    auto& label = addDesigned<Label>(window, design.control);
    label.SetTextAlign(design.align);
    label.SetMultiline(design.multiline);
    label.SetTextColor(RGB(0, 0, 0));
    label.SetText(design.text);
    return label;
}

PushButton& AddButton(Window& window, const ButtonDesign& design)
{
    auto& button = addDesigned<PushButton>(window, design.control);
    button.SetCaption(design.caption);
    return button;
}

}  // namespace fw
