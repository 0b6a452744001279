// zarvel-ini: reads and writes the settings file exactly as the program does.
//   zarvel-ini get FILE SECTION KEY        prints the entry ("END" when missing)
//   zarvel-ini set FILE SECTION KEY VALUE  writes it
// Exit codes: 0 done, 1 the file could not be read or written, 2 bad usage.
// A missing file is no error: every key of it reads as "END".

#include "settings/settings.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool get = args.size() == 4 && args[0] == u"get";
    const bool set = args.size() == 5 && args[0] == u"set";
    if (!get && !set) {
        err << "usage: zarvel-ini get FILE SECTION KEY\n"
               "       zarvel-ini set FILE SECTION KEY VALUE\n";
        return 2;
    }
    zarvel::Settings settings(args[1]);
    if (get) {
        // The program reads an unreadable file (or a device, a pipe, a
        // folder) as defaults; this tool says why instead, so that "END"
        // always means "not there".
        const QString entry = settings.ReadIniEntry(args[2], args[3]);
        if (const zarvel::Result& read = settings.file().LastReadResult(); !read) {
            err << "zarvel-ini: " << args[1] << ": " << read.reason << '\n';
            return 1;
        }
        out << entry << '\n';
        return 0;
    }
    const zarvel::WriteResult result = settings.WriteIniValue(args[2], args[3], args[4]);
    if (!result) {
        err << "zarvel-ini: " << args[1] << ": " << result.reason << '\n';
        return 1;
    }
    return 0;
}
