/*
 * Rebuilds a page so that its contents scroll. The items of its grid layout move, each to the same
 * cell with its span and alignment, into a grid on a new widget; the emptied layout is deleted and
 * a scroll area holding that widget fills the page.
 */
#include "scrollpage.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <QWidget>

QScrollArea* ScrollPageContents(QWidget* page)
{
    auto* old = qobject_cast<QGridLayout*>(page->layout());
    if (!old)
        return nullptr;
    auto* inner = new QWidget;
    inner->setObjectName(page->objectName() + QStringLiteral("Contents"));
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(old->contentsMargins());
    grid->setHorizontalSpacing(old->horizontalSpacing());
    grid->setVerticalSpacing(old->verticalSpacing());
    for (int r = 0; r < old->rowCount(); ++r)
        grid->setRowStretch(r, old->rowStretch(r));
    for (int c = 0; c < old->columnCount(); ++c)
        grid->setColumnStretch(c, old->columnStretch(c));
    while (old->count() > 0) {
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
        // The cell is read before the item is taken, since the layout forgets it then.
        old->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* item = old->takeAt(0);
        const Qt::Alignment alignment = item->alignment();
        if (QWidget* w = item->widget()) {
            // Deleting the item leaves its widget alive; addWidget makes a new one for it. A
            // nested layout is its own item and must not be deleted.
            delete item;
            grid->addWidget(w, row, column, rowSpan, columnSpan, alignment);
        } else if (QLayout* l = item->layout()) {
            grid->addLayout(l, row, column, rowSpan, columnSpan, alignment);
        } else {
            grid->addItem(item, row, column, rowSpan, columnSpan, alignment);
        }
    }
    // A widget takes one layout at a time, so the old one goes first.
    delete old;
    auto* outer = new QGridLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(page);
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    outer->addWidget(area, 0, 0);
    // A page that was already shown shows no child added later by itself.
    area->show();
    return area;
}
