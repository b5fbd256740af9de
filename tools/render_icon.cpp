// render_icon NAME DIR FILE SIZE...: writes the named icon of the programs as
// DIR/<SIZE>x<SIZE>/apps/FILE.png for each size, the layout of an icon theme.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/icon_image.h"
#include "resources/icons.h"

int main(int argc, char** argv) {
    // Five arguments are the program's name, the three names and at least one size. Wrong usage
    // returns 2, other failures 1.
    if (argc < 5) {
        std::fprintf(stderr, "usage: render_icon NAME DIR FILE SIZE...\n");
        return 2;
    }
    const char* const* rows = placardo::FindIcon(argv[1]);
    if (!rows) {
        std::fprintf(stderr, "render_icon: no icon named '%s'\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        // "48px" stops at the p and is refused. An empty argument reads as 0 and fails the range
        // check, as does a number too big for long.
        if (*end != '\0' || size <= 0 || size > 1024) {
            std::fprintf(stderr, "render_icon: '%s' is no icon size\n", argv[i]);
            return 2;
        }
        const QString dir =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        // Both values go in with one call, so a percent sign inside the directory is not taken for
        // a placeholder.
        const QString file = QStringLiteral("%1/%2.png").arg(dir, QString::fromLocal8Bit(argv[3]));
        // mkpath also succeeds when the directory already exists, so the tool can be run again
        // over its own output.
        if (!QDir().mkpath(dir) ||
            !placardo::IconImage(rows, static_cast<int>(size)).save(file, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write '%s'\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
