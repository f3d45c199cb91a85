// The fonts the layouts name resolve to the faces compiled into the program, whatever the system has.
#include "support/uitest.h"
#include "ui/fonts.h"

#include <QFontInfo>
#include <QRawFont>
#include <QResource>
#include <QTest>

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }

    void namedFontsUseTheCompiledInFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("resource");
        const QString sans = QStringLiteral("Liberation Sans");
        const QString serif = QStringLiteral("Liberation Serif");
        QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << false << sans << "LiberationSans-Bold";
        QTest::newRow("Arial bold") << "Arial" << true << false << sans << "LiberationSans-Bold";
        QTest::newRow("MS Serif bold") << "MS Serif" << true << false << serif << "LiberationSerif-Bold";
        QTest::newRow("Times New Roman") << "Times New Roman" << false << false << serif << "LiberationSerif-Regular";
        QTest::newRow("Times New Roman bold") << "Times New Roman" << true << false << serif << "LiberationSerif-Bold";
        QTest::newRow("Times New Roman italic")
            << "Times New Roman" << false << true << serif << "LiberationSerif-Italic";
    }
    void namedFontsUseTheCompiledInFaces()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, face);
        QFETCH(QString, resource);
        const QFont font = uiFont(family, 12, bold, italic);
        const QFontInfo info(font);
        QCOMPARE(info.family(), face);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);

        // The very file compiled in, not a system font of the same family (another version has other
        // outlines and hinting): its header, checksum and revision included, is the one in use.
        const QResource stored(QStringLiteral(":/fonts/%1.ttf").arg(resource));
        QVERIFY(stored.isValid());
#ifdef Q_OS_WIN
        // Windows' font database copies a face when it registers it, so the .exe carries them compressed.
        QCOMPARE(stored.compressionAlgorithm(), QResource::ZlibCompression);
#else
        // Stored uncompressed, the font database reads the program's own copy in place.
        QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
#endif
        const QRawFont compiledIn(stored.uncompressedData(), 12);
        QVERIFY(compiledIn.isValid());
        QCOMPARE(QRawFont::fromFont(font).fontTable("head"), compiledIn.fontTable("head"));
        QCOMPARE(QRawFont::fromFont(font).fontTable("name"), compiledIn.fontTable("name"));
    }

    // Menus and message boxes use the system's dialog font. Where no face carries its name (Wine, Linux),
    // it must come out as a sans-serif face the program knows, not as the first family the system lists.
    void dialogFontIsASansSerifFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("MS Shell Dlg") << "MS Shell Dlg";
        QTest::newRow("MS Shell Dlg 2") << "MS Shell Dlg 2";
    }
    void dialogFontIsASansSerifFace()
    {
        QFETCH(QString, family);
        const QFontInfo info(QFont(family, 8));
        const QStringList wanted{family, QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")};
        QVERIFY2(wanted.contains(info.family()), qPrintable(info.family()));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
