#pragma once

class QWidget;

// A control that sets a value (spin box, date-time editor, slider, combo box), and a
// tab bar inside a scrolling page, takes the mouse wheel only while it has keyboard
// focus (a click or Tab gives it, the wheel itself never does); otherwise the wheel
// goes on to the page under it, which scrolls. One filter on the application holds for every such control of every
// window and dialog, those created later included.
namespace WheelGuard {

// Installs the filter once for the running application; later calls do nothing.
// Controls that exist already are set up too.
void Install();

// True for a control the filter keeps from an unfocused wheel.
bool Guards(const QWidget* widget);

}  // namespace WheelGuard
