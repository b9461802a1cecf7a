#pragma once
#include <QString>

class ScratchFile;

// The template PDF a Configure for production keeps, under a name of its own in the
// program's scratch folder, until production's double check compares it with the
// logger's PDF.
namespace ConfigTemplate {
// The name pattern of a template PDF's scratch file.
QString pattern();
// Makes file (built with pattern()) for a template PDF, removed with the object: no
// file of the user's is replaced or removed, and two programs at once never share
// one. False when it cannot be made.
bool reserve(ScratchFile* file);
// Path of the kept template; empty when none is kept.
QString kept();
// Keeps path, removing the template kept before it.
void keep(const QString& path);
// Removes the kept template.
void drop();
}  // namespace ConfigTemplate
