// Two monitors, the primary one not at the origin: every window is centred on the screen that the
// background window is on, the primary one, and not on the screen at (0, 0) where a window that has not
// been placed yet stands. The offscreen platform reads its screens from a configuration file.
#include "shell/lesson.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "shell/ticker.h"
#include "support/testmodule.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// The primary monitor (the first one listed) is on the right, at x = 2560; the other is at the origin.
const QRect primaryPlace(2560, 0, 1280, 1024);
const QRect otherPlace(0, 0, 2560, 1200);

QScreen* screenAt(const QRect& place)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry() == place)
            return screen;
    return nullptr;
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoScreensAsConfigured()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(QGuiApplication::primaryScreen());
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), primaryPlace);
        QVERIFY(screenAt(otherPlace));
    }

    // The splash before the background is up, then the background, the menu and every exercise window of
    // both lessons.
    void everyWindowOnThePrimaryScreen_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("name");
        QTest::newRow("splash") << lessonNames()[0] << QStringLiteral("sobre");
        QTest::newRow("menu") << lessonNames()[0] << QStringLiteral("alap");
        for (const QString& lesson : lessonNames())
            for (const LessonWindow& window : lessonNamed(lesson).windows)
                QTest::addRow("exercise window %s", qPrintable(window.name)) << lesson << window.name;
    }
    void everyWindowOnThePrimaryScreen()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, name);
        // The splash closes itself on its timers: held, they keep it up while the test waits for its place.
        Ticker::HeldClock clock;
        TestModule t(lessonNamed(lesson));
        Navigation& nav = t.m.navigation();
        QWidget* window = nullptr;
        if (name == QLatin1String("sobre")) {
            nav.startUp();
            window = nav.aboutWindow();
        } else {
            QWidget* menu = nav.open(QStringLiteral("alap"));
            window = name == QLatin1String("alap") ? menu : nav.open(name, menu);
        }
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // Centred with its outer size: Qt 6.8's offscreen platform gives windows a frame of 2 pixels, Qt 6.4's none.
        const QPoint expected = Module1::centeredPosition(window->frameGeometry().size(), primaryPlace);
        // Qt 6.8's offscreen platform hands the widget its place only once the event loop has run (right
        // after show() it still reads the place it had before the move); Qt 6.4's has it at once.
        QTRY_COMPARE(window->frameGeometry().topLeft(), expected);
        if (name == QLatin1String("sobre"))
            return; // the background comes with the menu
        QWidget* background = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("hatter") && top->isVisible())
                background = top;
        QVERIFY(background);
        QVERIFY(background->windowHandle());
        QCOMPARE(background->windowHandle()->screen(), QGuiApplication::primaryScreen());
        QTRY_VERIFY2(primaryPlace.contains(background->geometry().center()),
                     qPrintable(QStringLiteral("the background is at %1,%2")
                                    .arg(background->geometry().x())
                                    .arg(background->geometry().y())));
    }
};

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // Qt 6.4's offscreen platform takes the screens from a file named in its options; the first one is
    // the primary one.
    file.write(QStringLiteral(R"({"screens": [
        {"name": "L", "x": %1, "y": %2, "width": %3, "height": %4, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "R", "x": %5, "y": %6, "width": %7, "height": %8, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})")
                   .arg(primaryPlace.x())
                   .arg(primaryPlace.y())
                   .arg(primaryPlace.width())
                   .arg(primaryPlace.height())
                   .arg(otherPlace.x())
                   .arg(otherPlace.y())
                   .arg(otherPlace.width())
                   .arg(otherPlace.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
