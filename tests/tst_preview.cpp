// The preview's pictures: MAME's artwork found as MAME's menus find it (a
// folder, or the pack beside it), a clone shown with its parent's, the
// kinds a game has offered in cboPicture and the choice kept across starts.

#include "platform/crc32.h"
#include "shell/picture_archive.h"
#include "shell/preview_picture.h"
#include "ui/picture_box.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QComboBox>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtEndian>

using namespace zarvel;
using namespace zarvel::test;

namespace {

QByteArray PictureBytes(QColor colour, const char* format = "PNG") {
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void WritePicture(const QString& path, QColor colour, const char* format = "PNG") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteBytes(path, PictureBytes(colour, format));
}

template <typename T> void Put(QByteArray& out, T value) {
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// A zip archive whose entries are stored (as artwork packs of PNG files
// often are): name -> bytes. sizeSaid, when set, is the size the headers
// claim for every entry.
QByteArray StoredZip(const QList<std::pair<QString, QByteArray>>& entries, qint64 sizeSaid = -1) {
    QByteArray out, central;
    for (const auto& [name, data] : entries) {
        const QByteArray file = name.toUtf8();
        const quint32 crc = Crc32(data), size = quint32(sizeSaid < 0 ? data.size() : sizeSaid);
        const quint32 offset = quint32(out.size());
        Put<quint32>(out, 0x04034b50);
        for (quint16 v : {quint16(20), quint16(0), quint16(0), quint16(0), quint16(0)})
            Put(out, v);
        Put(out, crc), Put(out, size), Put(out, size);
        Put<quint16>(out, quint16(file.size())), Put<quint16>(out, 0);
        out += file + data;
        Put<quint32>(central, 0x02014b50);
        for (quint16 v : {quint16(20), quint16(20), quint16(0), quint16(0), quint16(0), quint16(0)})
            Put(central, v);
        Put(central, crc), Put(central, size), Put(central, size);
        Put<quint16>(central, quint16(file.size()));
        for (quint16 v : {quint16(0), quint16(0), quint16(0), quint16(0)})
            Put(central, v);
        Put<quint32>(central, 0), Put(central, offset);
        central += file;
    }
    const quint32 start = quint32(out.size());
    out += central;
    Put<quint32>(out, 0x06054b50);
    Put<quint16>(out, 0), Put<quint16>(out, 0);
    Put<quint16>(out, quint16(entries.size())), Put<quint16>(out, quint16(entries.size()));
    Put<quint32>(out, quint32(central.size())), Put(out, start), Put<quint16>(out, 0);
    return out;
}

// A PNG of width x height pixels, one bit each, all black: small as a file
// (its rows compress to nothing), huge once decoded whole.
QByteArray HugePng(quint32 width, quint32 height) {
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray out;
        const quint32 length = qToBigEndian(quint32(data.size()));
        out.append(reinterpret_cast<const char*>(&length), 4);
        out += type + data;
        const quint32 crc = qToBigEndian(Crc32(type + data));
        out.append(reinterpret_cast<const char*>(&crc), 4);
        return out;
    };
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1; // one bit a pixel, greyscale
    const QByteArray rows(qsizetype(height) * (1 + (width + 7) / 8), '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", qCompress(rows, 9).mid(4)) + chunk("IEND", {});
}

// A language of a few words: the picture kinds' captions and the panel's
// names, as a translation gives them.
class FewWords : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const QHash<QString, QString> words = {{"Snapshot", "Momentaufnahme"},
                                                      {"Flyer", "Flugblatt"},
                                                      {"Marquee", "Schild"},
                                                      {"Picture", "Bild"},
                                                      {"Preview", "Vorschau"}};
        if (QByteArrayView(context) != "PreviewPicture" &&
            QByteArrayView(context) != "zarvel::PreviewPanel")
            return {};
        return words.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void artworkFoundAsMameFindsIt_data();
    void artworkFoundAsMameFindsIt();
    void archivedEntryLargerThanItSaysIsRefused();
    void hugePictureIsDecodedSmall();
    void panelOffersTheKindsAGameHas();
    void kindsShowInTheUsersLanguageAndKeepTheirKey();
};

void PreviewTest::artworkFoundAsMameFindsIt_data() {
    // files: "path|colour" ("path|zip:entry=colour,..." for a stored zip,
    // "path|junk" for a file that is no picture); the folders are
    // @/flyers and @/marquees for those kinds and @/snap for snapshots.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("wanted"); // a kind's key, or empty
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");

    const QStringList names{"mspacman", "pacman"};
    QTest::newRow("a PNG in the folder") << QStringList{"flyers/mspacman.png|lime"} << names << ""
                                         << QStringList{"Flyer"} << "Flyer" << QColor(Qt::green);
    QTest::newRow("a clone without one shows its parent's")
        << QStringList{"flyers/pacman.png|red"} << names << "" << QStringList{"Flyer"} << "Flyer"
        << QColor(Qt::red);
    QTest::newRow("a clone's own before its parent's")
        << QStringList{"flyers/pacman.png|red", "flyers/mspacman.png|lime"} << names << ""
        << QStringList{"Flyer"} << "Flyer" << QColor(Qt::green);
    QTest::newRow("kinds missing are passed over, the first shown")
        << QStringList{"marquees/pacman.png|blue", "snap/pacman/0000.png|red"} << names << ""
        << QStringList{"Snapshot", "Marquee"} << "Snapshot" << QColor(Qt::red);
    QTest::newRow("the kind wanted")
        << QStringList{"marquees/pacman.png|blue", "snap/pacman/0000.png|red"} << names << "Marquee"
        << QStringList{"Snapshot", "Marquee"} << "Marquee" << QColor(Qt::blue);
    QTest::newRow("the kind wanted missing: the first")
        << QStringList{"marquees/pacman.png|blue"} << names << "Flyer" << QStringList{"Marquee"}
        << "Marquee" << QColor(Qt::blue);
    QTest::newRow("a file that is no picture is passed over")
        << QStringList{"snap/pacman.png|junk", "flyers/pacman.png|red"} << names << ""
        << QStringList{"Flyer"} << "Flyer" << QColor(Qt::red);
    QTest::newRow("nothing at all")
        << QStringList{"flyers/galaga.png|red"} << names << "" << QStringList() << "" << QColor();
    if (QImageReader::supportedImageFormats().contains("jpeg"))
        QTest::newRow("a JPEG in the folder")
            << QStringList{"flyers/pacman.jpg|jpeg:yellow"} << names << "" << QStringList{"Flyer"}
            << "Flyer" << QColor(Qt::yellow);
    if (CanReadPictureArchives()) {
        QTest::newRow("the pack beside the folder")
            << QStringList{"flyers.zip|zip:galaga.png=red,pacman.png=blue"} << names << ""
            << QStringList{"Flyer"} << "Flyer" << QColor(Qt::blue);
        QTest::newRow("the pack with a folder inside")
            << QStringList{"marquees.zip|zip:marquees/PacMan.png=lime"} << names << ""
            << QStringList{"Marquee"} << "Marquee" << QColor(Qt::green);
        QTest::newRow("the folder before the pack")
            << QStringList{"flyers.zip|zip:pacman.png=blue", "flyers/pacman.png|red"} << names << ""
            << QStringList{"Flyer"} << "Flyer" << QColor(Qt::red);
    }
}

void PreviewTest::artworkFoundAsMameFindsIt() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QFETCH(QString, wanted);
    QFETCH(QStringList, kinds);
    QFETCH(QString, shown);
    QFETCH(QColor, colour);
    QTemporaryDir dir;
    for (const QString& file : files) {
        const QString path = dir.filePath(file.section(u'|', 0, 0));
        const QString what = file.section(u'|', 1);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (what == u"junk") {
            WriteBytes(path, "not a picture");
        } else if (what.startsWith(u"jpeg:")) {
            WritePicture(path, QColor(what.mid(5)), "JPEG");
        } else if (what.startsWith(u"zip:")) {
            QList<std::pair<QString, QByteArray>> entries;
            for (const QString& entry : what.mid(4).split(u','))
                entries.append(
                    {entry.section(u'=', 0, 0), PictureBytes(QColor(entry.section(u'=', 1)))});
            WriteBytes(path, StoredZip(entries));
        } else {
            WritePicture(path, QColor(what));
        }
    }
    ArtworkQuestion question;
    question.paths.known = true;
    question.paths.artworkFolders = {{ArtworkKind::Snapshot, {dir.filePath("snap")}},
                                     {ArtworkKind::Flyer, {dir.filePath("flyers")}},
                                     {ArtworkKind::Marquee, {dir.filePath("marquees")}}};
    question.names = names;
    if (!wanted.isEmpty())
        question.wanted = PictureKindOf(wanted)->artwork;
    question.box = QSize(100, 100);
    const ArtworkAnswer answer = FindGameArtwork(question);
    QStringList found;
    for (ArtworkKind kind : answer.kinds)
        for (const PictureKind& picture : PictureKinds())
            if (picture.artwork == kind)
                found << picture.key;
    QCOMPARE(found, kinds);
    QCOMPARE(answer.shown.has_value(), !shown.isEmpty());
    if (shown.isEmpty())
        return;
    QCOMPARE(answer.shown, PictureKindOf(shown)->artwork);
    const QColor centre =
        answer.image.pixelColor(answer.image.width() / 2, answer.image.height() / 2);
    // JPEG keeps colours near, not exact.
    QVERIFY2(qAbs(centre.red() - colour.red()) < 8 && qAbs(centre.green() - colour.green()) < 8 &&
                 qAbs(centre.blue() - colour.blue()) < 8,
             qPrintable(centre.name()));
}

void PreviewTest::archivedEntryLargerThanItSaysIsRefused() {
    if (!CanReadPictureArchives())
        QSKIP("this build reads no archives (the Windows build has no libarchive)");
    QTemporaryDir dir;
    const QByteArray picture = PictureBytes(Qt::red);
    // An entry that says it is 10 bytes and holds more, and one larger
    // than the limit, are refused; one within it is read whole.
    WriteBytes(dir.filePath("liar.zip"), StoredZip({{"pacman.png", picture}}, 10));
    QCOMPARE(ReadArchivedPicture(dir.filePath("liar.zip"), {"pacman.png"}, 64), std::nullopt);
    WriteBytes(dir.filePath("flyers.zip"), StoredZip({{"pacman.png", picture}}));
    QCOMPARE(ReadArchivedPicture(dir.filePath("flyers.zip"), {"pacman.png"}, picture.size() - 1),
             std::nullopt);
    QCOMPARE(ReadArchivedPicture(dir.filePath("flyers.zip"), {"pacman.png"}, picture.size()),
             std::optional<QByteArray>(picture));
    // Not an archive at all.
    WriteBytes(dir.filePath("junk.zip"), "PK not a zip");
    QCOMPARE(ReadArchivedPicture(dir.filePath("junk.zip"), {"pacman.png"}), std::nullopt);
}

void PreviewTest::hugePictureIsDecodedSmall() {
    // A picture is decoded at the panel's size, from a folder and from a
    // pack.
    QTemporaryDir dir;
    QImage large(3000, 2000, QImage::Format_RGB32);
    large.fill(Qt::red);
    QVERIFY(large.save(dir.filePath("large.png")));
    const QImage fromFile = ReadPicture({dir.filePath("large.png"), {}}, QSize(200, 150));
    QCOMPARE(fromFile.size(), QSize(200, 133));
    // 20,000 x 20,000 pixels would be 1.6 GB decoded whole, and Qt decodes
    // a PNG whole before it scales it: it is refused before it is decoded.
    const QByteArray huge = HugePng(20000, 20000);
    WriteBytes(dir.filePath("huge.png"), huge);
    QTest::failOnWarning(QRegularExpression(".*"));
    QVERIFY(ReadPicture({dir.filePath("huge.png"), {}}, QSize(200, 150)).isNull());
    if (!CanReadPictureArchives())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(large.save(&buffer, "PNG"));
    WriteBytes(dir.filePath("titles.zip"), StoredZip({{"large.png", png}, {"huge.png", huge}}));
    const QImage fromPack = ReadPicture({dir.filePath("titles.zip"), {"large.png"}}, QSize(64, 64));
    QCOMPARE(fromPack.size(), QSize(64, 42));
    QVERIFY(ReadPicture({dir.filePath("titles.zip"), {"huge.png"}}, QSize(64, 64)).isNull());
}

void PreviewTest::panelOffersTheKindsAGameHas() {
    GuiFixture fx;
    // MAME.EXE's folder (the DOS layout) holds the artwork: MAME's
    // defaults, snap and flyers, and a pack of marquees.
    WritePicture(fx.host("MAME/snap/pacman.png"), Qt::red);
    WritePicture(fx.host("MAME/snap/galaga.png"), Qt::red);
    WritePicture(fx.host("MAME/flyers/pacman.png"), Qt::green);
    WritePicture(fx.host("MAME/marquees/pacman.png"), Qt::blue);
    WritePicture(fx.host("own.png"), Qt::yellow);
    WriteBytes(fx.iniPath(), "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\n"
                             "ITEM0=Galaga;GALAGA;\r\nITEM1=Own;OWN;C:\\own.png\r\n"
                             "ITEM2=Pac-Man;PACMAN;\r\nITEM3=END\r\n");
    WindowDriver d(fx);
    d.Start();
    auto* picture = d.Find<PictureBox>("imgGamePrev");
    auto* choice = d.Find<QComboBox>("cboPicture");
    QVERIFY(choice);
    QCOMPARE(choice->accessibleName(), QStringLiteral("Picture"));
    const auto centre = [&] {
        const QImage& image = picture->picture();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    };
    const auto captions = [&] {
        QStringList out;
        for (int i = 0; i < choice->count(); ++i)
            out << choice->itemText(i);
        return out;
    };
    d.ClickRow(2); // Pac-Man: the snapshot first
    QTRY_COMPARE(captions(), QStringList({"Snapshot", "Flyer", "Marquee"}));
    QTRY_COMPARE(centre(), QColor(Qt::red));
    // The keyboard steps to the flyer.
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    QTRY_COMPARE(centre(), QColor(Qt::green));
    QCOMPARE(choice->currentText(), QStringLiteral("Flyer"));
    // Galaga has no flyer: its snapshot, the choice kept for the next game.
    d.ClickRow(0);
    QTRY_COMPARE(captions(), QStringList({"Snapshot"}));
    QTRY_COMPARE(centre(), QColor(Qt::red));
    d.ClickRow(2);
    QTRY_COMPARE(centre(), QColor(Qt::green));
    // The mouse opens the list and picks the marquee.
    QTest::mouseClick(choice, Qt::LeftButton);
    QAbstractItemView* popup = choice->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_COMPARE(centre(), QColor(Qt::blue));
    // A game's own picture comes first, shown when the kind chosen is not
    // among its pictures.
    d.ClickRow(1);
    QTRY_COMPARE(centre(), QColor(Qt::yellow));
    QCOMPARE(captions().value(0), QStringLiteral("Game Picture"));
    QVERIFY(fx.messages.shown.isEmpty());
    // The choice is kept across a restart.
    d.Restart();
    QCOMPARE(fx.settings->ReadIniValue("Window", "Picture"), QStringLiteral("Marquee"));
    choice = d.Find<QComboBox>("cboPicture");
    picture = d.Find<PictureBox>("imgGamePrev");
    d.ClickRow(2);
    QTRY_COMPARE(centre(), QColor(Qt::blue));
    QCOMPARE(choice->currentText(), QStringLiteral("Marquee"));
}

void PreviewTest::kindsShowInTheUsersLanguageAndKeepTheirKey() {
    // The picture list shows the kinds in the user's language; the settings
    // file keeps the kind chosen by its key, which a start in another
    // language reads back.
    GuiFixture fx;
    WritePicture(fx.host("MAME/snap/pacman.png"), Qt::red);
    WritePicture(fx.host("MAME/flyers/pacman.png"), Qt::green);
    WriteBytes(fx.iniPath(),
               "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Window]\r\n"
               "Picture=Marquee\r\n[Games]\r\nITEM0=Pac-Man;PACMAN;\r\nITEM1=END\r\n");
    FewWords german;
    QCoreApplication::installTranslator(&german);
    const auto removeTranslator =
        qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    WindowDriver d(fx);
    d.Start();
    auto* choice = d.Find<QComboBox>("cboPicture");
    QCOMPARE(choice->accessibleName(), QStringLiteral("Bild"));
    QCOMPARE(d.Find<QWidget>("imgGamePrev")->accessibleName(), QStringLiteral("Vorschau"));
    d.ClickRow(0);
    QTRY_COMPARE(choice->count(), 2);
    QCOMPARE(choice->itemText(0), QStringLiteral("Momentaufnahme"));
    QCOMPARE(choice->itemText(1), QStringLiteral("Flugblatt"));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    QTRY_COMPARE(choice->currentText(), QStringLiteral("Flugblatt"));
    // Back in English, the kind kept is found by its key.
    QCoreApplication::removeTranslator(&german);
    d.Restart();
    QCOMPARE(fx.settings->ReadIniValue("Window", "Picture"), QStringLiteral("Flyer"));
    choice = d.Find<QComboBox>("cboPicture");
    d.ClickRow(0);
    QTRY_COMPARE(choice->currentText(), QStringLiteral("Flyer"));
}

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
