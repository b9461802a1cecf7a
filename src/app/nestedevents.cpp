/*
 * Counts open scopes in one plain integer shared by all callers.
 */
#include "nestedevents.h"

#include <QCoreApplication>

namespace {
int depth = 0;
}

NestedEventScope::NestedEventScope() { ++depth; }

NestedEventScope::~NestedEventScope() { --depth; }

int NestedEventScope::Depth() { return depth; }

void NestedEventScope::ProcessEvents()
{
    // Handlers run by processEvents see a depth of at least 1.
    NestedEventScope scope;
    QCoreApplication::processEvents();
}
