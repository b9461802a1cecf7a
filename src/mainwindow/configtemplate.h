#pragma once
#include <QString>

class QTemporaryFile;

// The template PDF a Configure for production keeps in the home folder, under a name
// of its own, until production's double check compares it with the logger's PDF.
namespace ConfigTemplate {
// Gives file a name of its own in the home folder for a template PDF, made and
// closed, removed with the object: no file of the user's is replaced or removed, and
// two programs at once never share one. False when it cannot be made.
bool reserve(QTemporaryFile* file);
// Path of the kept template; empty when none is kept.
QString kept();
// Keeps path, removing the template kept before it.
void keep(const QString& path);
// Removes the kept template.
void drop();
}  // namespace ConfigTemplate
