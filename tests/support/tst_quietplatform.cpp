// The filter of the offscreen platform's warnings: its own lines go, word for word; every other message,
// one that only looks like them included, reaches the test log.
#include "support/quietplatform.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

class TestQuietPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        quietOffscreenPlatform();
    }

    void platformLinesAreDropped_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("raise") << QStringLiteral("This plugin does not support raise()");
        QTest::newRow("keyboard grab") << QStringLiteral("This plugin does not support grabbing the keyboard");
        QTest::newRow("size hints") << QStringLiteral("This plugin does not support propagateSizeHints()");
    }
    void platformLinesAreDropped()
    {
        QFETCH(QString, line);
        QTest::failOnWarning(qPrintable(line));
        qWarning("%s", qPrintable(line));
    }

    // A real raise() on the platform says nothing either.
    void raisingAWindowIsQuiet()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.raise();
    }

    void otherMessagesPassThrough_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        QTest::newRow("a warning of the program")
            << int(QtWarningMsg) << QStringLiteral("Navigation: no window called x");
        QTest::newRow("a platform line with more")
            << int(QtWarningMsg) << QStringLiteral("This plugin does not support raise() here");
        QTest::newRow("a platform line as a critical")
            << int(QtCriticalMsg) << QStringLiteral("This plugin does not support raise()");
        QTest::newRow("a debug line") << int(QtDebugMsg) << QStringLiteral("This plugin does not support raise()");
    }
    void otherMessagesPassThrough()
    {
        QFETCH(int, type);
        QFETCH(QString, line);
        // Fails with "Did not receive message" unless the line reaches the log.
        QTest::ignoreMessage(QtMsgType(type), qPrintable(line));
        switch (QtMsgType(type)) {
        case QtCriticalMsg: qCritical("%s", qPrintable(line)); break;
        case QtDebugMsg: qDebug("%s", qPrintable(line)); break;
        default: qWarning("%s", qPrintable(line));
        }
    }
};

QTEST_MAIN(TestQuietPlatform)
#include "tst_quietplatform.moc"
