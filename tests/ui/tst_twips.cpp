// Places in twips, controls that grow to fit their text, and content areas that hold every control.
#include "support/uitest.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestTwips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }

    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("half rounds up") << 8 << 1;
        QTest::newRow("below half") << 7 << 0;
        QTest::newRow("button") << 1095 << 73;
        QTest::newRow("window") << 9210 << 614;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(tw(twips), pixels);
    }

    void fittingTextKeepsItsPlace()
    {
        QWidget parent;
        QLabel* label = makeLabel(&parent, QStringLiteral("short"), QStringLiteral("ok"),
                                  uiFont(QStringLiteral("Arial"), 12, true), Qt::AlignCenter);
        place(label, 150, 150, 1500, 375);
        QCOMPARE(label->geometry(), QRect(10, 10, 100, 25));
    }

    void centredTextGrowsAboutItsCentre()
    {
        QWidget parent;
        QLabel* label = makeLabel(&parent, QStringLiteral("long"), QStringLiteral("Go to exercise: and a lot more"),
                                  uiFont(QStringLiteral("Arial"), 12, true), Qt::AlignCenter);
        place(label, 1500, 150, 600, 375);
        QVERIFY(label->width() > 40);
        QVERIFY(qAbs(label->geometry().center().x() - (100 + 20)) <= 1);
        QCOMPARE(label->height(), 25);
    }

    void wrappedTextWidensUntilItsLinesFit()
    {
        QWidget parent;
        QLabel* label = makeLabel(&parent, QStringLiteral("wrapped"),
                                  QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
                                  uiFont(QStringLiteral("Times New Roman"), 12), Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        place(label, 1080, 960, 2000, 615);
        QVERIFY(label->heightForWidth(label->width()) <= tw(615));
        QVERIFY(label->heightForWidth(label->width() - 1) > tw(615));
    }

    void buttonsGrowByTheirCaption()
    {
        QWidget parent;
        auto* small = new QPushButton(QStringLiteral("&1a"), &parent);
        small->setFont(uiFont(QStringLiteral("MS Sans Serif"), 13.5, true));
        place(small, 6840, 0, 615, 495);
        QCOMPARE(small->geometry(), QRect(456, 0, 41, 33));
    }

    void singleBorderIsBlackWhateverTheTextColour_data()
    {
        QTest::addColumn<bool>("colourFirst");
        QTest::addColumn<bool>("frameOfItsOwn");
        QTest::addColumn<bool>("twice");
        QTest::newRow("colour, then border") << true << false << false;
        QTest::newRow("border, then colour") << false << false << false;
        // Another frame on the label is not taken for the border.
        QTest::newRow("label holding a frame of its own") << true << true << false;
        QTest::newRow("border set twice") << true << false << true;
    }
    void singleBorderIsBlackWhateverTheTextColour()
    {
        QFETCH(bool, colourFirst);
        QFETCH(bool, frameOfItsOwn);
        QFETCH(bool, twice);
        QWidget parent;
        QLabel* label = makeLabel(&parent, QStringLiteral("badge"), QStringLiteral("X"),
                                  uiFont(QStringLiteral("MS Sans Serif"), 24, true), Qt::AlignCenter);
        setBackground(label, QColor(0xCC, 0x99, 0x66));
        if (frameOfItsOwn)
            new QFrame(label);
        if (colourFirst)
            setForeground(label, Qt::white);
        setSingleBorder(label);
        if (twice)
            setSingleBorder(label);
        QCOMPARE(label->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly).size(), 1 + int(frameOfItsOwn));
        if (!colourFirst)
            setForeground(label, Qt::white);
        place(label, 0, 0, 1500, 750);
        const QImage image = label->grab().toImage();
        QCOMPARE(image.pixelColor(0, 20), QColor(Qt::black));
        QCOMPARE(image.pixelColor(50, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(5, 5), QColor(0xCC, 0x99, 0x66));
        bool white = false;
        for (int x = 0; x < image.width() && !white; ++x)
            for (int y = 1; y < image.height() - 1 && !white; ++y)
                white = image.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(white);
    }

    void contentAreaHoldsEveryControl()
    {
        QWidget content;
        auto* button = new QPushButton(QStringLiteral("6"), &content);
        place(button, 8640, 480, 615, 495);
        setContentSize(&content, 9210, 5880);
        QCOMPARE(content.size(), QSize(tw(9255), tw(5880)));
    }
};

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
