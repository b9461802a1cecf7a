#pragma once

class QScrollArea;
class QWidget;

// Moves a page's contents (its grid layout's items) into a scroll area inside the
// page, so a page taller than the screen scrolls instead of pushing its window past
// it. The page itself stays the tab's widget (callers find tabs by their page).
// Null, nothing moved, when the page has no grid layout.
QScrollArea* ScrollPageContents(QWidget* page);
