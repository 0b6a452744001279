// zarvel-tool: helpers for the demo, the screenshots and the installation.
//   zarvel-tool icon FILE.png [SIZE]       the program's icon (256 pixels)
//   zarvel-tool ico FILE.ico               the icon for Windows, every size
//   zarvel-tool pictures FOLDER            preview pictures: reads lines
//                                          "NAME<TAB>description" on standard
//                                          input, writes FOLDER/NAME.bmp
//   zarvel-tool screenshots SETTINGS OUT [main]
//                                          the main window (and, without
//                                          "main", the game editor and the
//                                          three option editors) of the
//                                          program over a settings file, as
//                                          PNG files in OUT. Nothing is saved.

#include "catalogue/find_dialog.h"
#include "catalogue/game_editor_dialog.h"
#include "options/options_dialog.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "shell/main_window.h"
#include "shell/session.h"
#include "ui/artwork.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

using namespace zarvel;

namespace {

// Messages are written to the terminal: the screenshots never stop on one.
class TerminalMessages final : public MessageService {
public:
    // Returns at once, so the code that shows a message goes on without an answer from anyone.
    void Show(const QString& title, const QString& text, MessageIcon) override {
        QTextStream(stderr) << title << ": " << text << '\n';
    }
};

// Answers each request with no file, so that no file dialog can hold up a run.
class NoChooser final : public FileChooser {
public:
    std::optional<QString> ChooseOpenFile(const FileChooserOptions&) override {
        return std::nullopt;
    }
};

// A title card: the description on a colour of its own.
QImage PreviewPicture(const QString& name, const QString& description) {
    QImage image(320, 240, QImage::Format_RGB32);
    // The hue comes from the name alone, so a changed description keeps its colour. A hash of 725
    // gives hue 5.
    const int hue = int(qHash(name) % 360);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 320, 240);
    fill.setColorAt(0, QColor::fromHsv(hue, 180, 200));
    // The second hue wraps round to stay below 360: 340 becomes 20.
    fill.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 220, 90));
    p.fillRect(image.rect(), fill);
    p.setPen(QColor(255, 255, 255, 50));
    for (int y = 0; y < 240; y += 4)
        p.drawLine(0, y, 320, y);
    QFont font;
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The margins leave 288 by 164 pixels, ending at y 180, so the description's area stays clear
    // of the name drawn from y 190.
    p.drawText(image.rect().adjusted(16, 16, -16, -60), Qt::AlignCenter | Qt::TextWordWrap,
               description);
    font.setPixelSize(16);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRect(0, 190, 320, 30), Qt::AlignCenter, name.toUpper());
    return image;
}

int Pictures(const QString& folder) {
    // The result is not checked here: if the folder cannot be made, saving the first picture fails
    // and the function returns 1.
    QDir().mkpath(folder);
    QTextStream in(stdin);
    QString line;
    int written = 0;
    while (in.readLineInto(&line)) {
        const QStringList parts = line.split(u'\t');
        // A line without a tab is skipped and not counted; fields after the second are ignored.
        if (parts.size() < 2)
            continue;
        // The first picture that cannot be saved ends the run, and those already written stay. The
        // name is put in capitals, so pacman becomes PACMAN.bmp.
        if (!PreviewPicture(parts[0], parts[1])
                 .save(folder + u'/' + parts[0].toUpper() + ".bmp", "BMP"))
            return 1;
        ++written;
    }
    QTextStream(stdout) << written << " pictures in " << folder << '\n';
    return 0;
}

bool Save(QWidget* widget, const QString& file) {
    // Pending layout and paint events are handled first; otherwise a widget shown just before
    // could be grabbed before it has settled.
    QApplication::processEvents();
    const bool ok = widget->grab().save(file);
    QTextStream(stdout) << (ok ? "saved " : "could not save ") << file << '\n';
    return ok;
}

// Drives the real main window and its dialogs from code. The dialogs are opened with show, because
// exec would wait for somebody to close them. The result is 0 only if every picture asked for was
// saved.
int Screenshots(const QString& iniPath, const QString& out, bool mainOnly) {
    QDir().mkpath(out);
    Settings settings(iniPath);
    const auto fs = CreatePlatformFileSystem(ReadDriveMap(settings));
    TerminalMessages messages;
    NoChooser chooser;
    SystemClock clock;
    // MAME's answers kept beside the settings file, as a portable Zarvel does.
    const QString keptFolder = QFileInfo(iniPath).absolutePath();
    // AppServices holds references to these objects. They are declared before the window and so
    // are destroyed after it, which keeps the references valid for as long as the window lives.
    const AppServices services{settings, *fs, messages, chooser, clock, keptFolder};
    MainWindow window(services);
    window.StartUp();
    window.show();
    // Show the first game that has a preview picture.
    auto* list = window.findChild<QTreeView*>(QStringLiteral("lstGames"));
    // shown is null if the list is not found or its model is no sort and filter proxy; the loop is
    // then skipped and the selection stays as it was.
    auto* shown = qobject_cast<QSortFilterProxyModel*>(list ? list->model() : nullptr);
    for (int row = 0; shown && row < shown->rowCount(); ++row) {
        const QModelIndex index = shown->index(row, 0);
        // Rows of the proxy are in the order shown, while the catalogue counts source rows. If
        // source row 7 is shown first, row 0 must ask for the preview of 7.
        if (!window.session().catalogue().PreviewAt(shown->mapToSource(index).row()).isEmpty()) {
            list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
            break;
        }
    }
    bool ok = Save(&window, out + "/main-window.png");
    if (mainOnly)
        return ok ? 0 : 1;

    // The two empty braces stand where WindowDialogs passes its directory picker and its preview
    // refresh; nothing here calls for either.
    GameEditorDialog editor(GameEditorDialog::Editing, window.session().catalogue(), services, {},
                            {}, &window);
    editor.show();
    // With &= the right side is still evaluated after a failure, so one picture that cannot be
    // saved does not stop the later ones.
    ok &= Save(&editor, out + "/game-editor.png");
    editor.hide();

    FindDialog find(window.session().catalogue(), &window);
    find.show();
    find.findChild<QLineEdit*>(QStringLiteral("txtFind"))->setText(QStringLiteral("pac"));
    ok &= Save(&find, out + "/find-game.png");
    find.hide();

    OptionsDialog options(window.session().options(), messages, &window);
    options.show();
    auto* menu = options.findChild<QListWidget*>(QStringLiteral("lstOptionsMenu"));
    // Pairs the type number at the start of an option record with the file its editor is saved to.
    const struct {
        int type;
        const char* file;
    } editors[] = {
        {1, "/options-switch.png"}, {4, "/options-choice.png"}, {5, "/options-number.png"}};
    for (const auto& e : editors) {
        for (int row = 0; row < menu->count(); ++row) {
            // The menu's row serves as the index into the records, so both must be in the same
            // order. value() gives an empty string past the end, which matches no type.
            const QString record = window.session().options().OptionRecords().value(row);
            // The semicolon is part of the test, so that type 1 does not match a record of type
            // 10.
            if (record.startsWith(QString::number(e.type) + u';')) {
                menu->setCurrentRow(row);
                break;
            }
        }
        // If no record has the type, the current row is left as it was and the picture is still
        // taken.
        ok &= Save(&options, out + QString::fromLatin1(e.file));
    }
    return ok ? 0 : 1;
}

} // namespace

// The icon as a Windows .ico: each size a PNG picture, as Windows reads
// them since Vista.
int WriteIco(const QString& path) {
    const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};
    // All pictures are encoded in memory first, because the directory in front of them needs their
    // lengths.
    QList<QByteArray> pictures;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!ProgramIcon().pixmap(size, size).toImage().save(&buffer, "PNG"))
            return 1;
        pictures << png;
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, and the icon format is little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    // The header: a reserved 0, type 1 for an icon, and the number of pictures.
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    // Picture data starts after the 6-byte header and one 16-byte entry per size: with seven
    // sizes, at 6 + 112 = 118.
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const quint8 side = sizes[i] >= 256 ? 0 : quint8(sizes[i]); // 0 means 256
        // One entry: width, height, no palette, a reserved 0, one plane, 32 bits a pixel, then
        // length and offset. These add up to the 16 bytes counted above.
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pictures[i].size()) << offset;
        // If the first picture takes 500 bytes, the second starts at 618.
        offset += quint32(pictures[i].size());
    }
    // The << operator would put a length before each array and shift the data away from the
    // offsets.
    for (const QByteArray& png : pictures)
        out.writeRawData(png.constData(), int(png.size()));
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() ? 0 : 1;
}

int main(int argc, char* argv[]) {
    // The application object must exist before any pixmap or widget is made.
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if ((args.size() == 2 || args.size() == 3) && args[0] == u"icon") {
        // toInt gives 0 for text that is no number, so such a size ends with exit code 1, not with
        // the usage text.
        const int size = args.size() == 3 ? args[2].toInt() : 256;
        return size > 0 && ProgramIcon().pixmap(size, size).save(args[1]) ? 0 : 1;
    }
    if (args.size() == 2 && args[0] == u"ico")
        return WriteIco(args[1]);
    if (args.size() == 2 && args[0] == u"pictures")
        return Pictures(args[1]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == u"screenshots")
        return Screenshots(args[1], args[2], args.size() == 4 && args[3] == u"main");
    QTextStream(stderr)
        << "usage: zarvel-tool icon FILE [SIZE] | ico FILE | pictures FOLDER | screenshots "
           "SETTINGS OUT [main]\n";
    // 2 tells a wrong command line from work that failed, which gives 1.
    return 2;
}
