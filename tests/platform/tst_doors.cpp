#include "brelvanatest.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

// Every file the program opens goes through one of the doors of src/platform (the
// program's stores, files it names in a folder the user chose, the file the user picks
// to write or to read, scratch files, logger volumes, server replies). This scan fails
// when code elsewhere opens a file by itself again, so that a new open gets a door
// rather than trusting what it finds at a path.
class TestDoors : public QObject
{
    Q_OBJECT

    struct Opener {
        const char* name;
        const char* pattern;
    };

    // Source text without comments and string literals, lines kept in place.
    static QString codeOnly(const QString& text)
    {
        QString out;
        out.reserve(text.size());
        enum { Code, Line, Block, String, Char } state = Code;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i), next = i + 1 < text.size() ? text.at(i + 1) : QChar();
            switch (state) {
            case Code:
                if (c == '/' && next == '/') {
                    state = Line;
                    ++i;
                } else if (c == '/' && next == '*') {
                    state = Block;
                    ++i;
                } else if (c == '"') {
                    state = String;
                    out += c;
                } else if (c == '\'') {
                    state = Char;
                    out += c;
                } else {
                    out += c;
                }
                break;
            case Line:
                if (c == '\n') {
                    state = Code;
                    out += c;
                }
                break;
            case Block:
                if (c == '*' && next == '/') {
                    state = Code;
                    ++i;
                } else if (c == '\n') {
                    out += c;
                }
                break;
            case String:
            case Char:
                if (c == '\\') {
                    ++i;
                } else if (c == (state == String ? '"' : '\'')) {
                    state = Code;
                    out += c;
                } else if (c == '\n') {
                    out += c;
                }
                break;
            }
        }
        return out;
    }

private slots:
    void noOpenOutsideTheDoors()
    {
        static const Opener openers[] = {
            {"QFile object", R"(\bQFile\s+\w+\s*[({;]|\bnew\s+QFile\b|\bQFile\s*\()"},
            {"QFile::copy", R"(\bQFile::copy\b)"},
            {"QSaveFile", R"(\bQSaveFile\b)"},
            {"QTemporaryFile/Dir", R"(\bQTemporary(File|Dir)\b)"},
            {"POSIX open", R"((^|[^\w.>:])(::)?(open|openat|creat|fopen)\s*\()"},
            {"C++ streams", R"(\bstd::[io]?fstream\b)"},
            {"QSettings on a file", R"(\bQSettings\b[^;]*\bQSettings::(Ini|Native)Format\b)"},
            {"libharu file", R"(\bHPDF_\w*(FromFile|SaveToFile)\b)"},
            {"picture by path",
             R"(\bQImage(Reader|Writer)\b|\bQ(Image|Pixmap|Icon)\s*\w*\s*\(\s*\w*([Pp]ath|[Ff]ile\w*)\s*[,)])"
             R"(|\.load\s*\(\s*\w*([Pp]ath|[Ff]ile\w*)\s*[,)])"},
            {"plot saved by path", R"(\bsave(Jpg|Png|Pdf|Bmp|Rastered)\s*\()"},
        };
        // Opens that stay where they are, with the reason.
        static const struct {
            const char* file;
            const char* name;
            const char* why;
        } allowed[] = {
            {"src/reports/cpdftextruns.cpp", "libharu file", "the system's TrueType fonts: libharu loads them by path"},
            {"src/reports/cpdflogos.cpp", "QFile object", "the logo, a Qt resource"},
            {"src/app/settingsmerge.cpp", "QSettings on a file", "never opened: its folder cannot exist"},
        };

        QStringList found;
        const QString src = testkit::sourcePath("src");
        QDirIterator it(src, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = "src" + path.mid(src.size());
            if (relative.startsWith("src/platform/"))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = codeOnly(QString::fromUtf8(file.readAll())).split('\n');
            for (const Opener& opener : openers) {
                const QRegularExpression re(QString::fromLatin1(opener.pattern));
                for (int n = 0; n < lines.size(); ++n) {
                    if (!re.match(lines.at(n)).hasMatch())
                        continue;
                    bool ok = false;
                    for (const auto& a : allowed)
                        ok = ok || (relative == a.file && qstrcmp(opener.name, a.name) == 0);
                    if (!ok)
                        found << QString("%1:%2: %3: %4").arg(relative).arg(n + 1).arg(opener.name, lines.at(n).trimmed());
                }
            }
        }
        if (!found.isEmpty())
            QFAIL(qPrintable("files opened outside the doors of src/platform:\n" + found.join('\n')));
    }
};

BRELVANA_TEST(TestDoors)
#include "tst_doors.moc"
