#pragma once

class QWidget;

// Widens the captions of a form (labels, check and radio boxes, push buttons) whose
// translated text is longer than the form's widths allow, and the boxes around them.
void WidenCaptionsToTheirText(QWidget* root);
