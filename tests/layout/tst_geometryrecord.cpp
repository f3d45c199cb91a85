// Every pixel of the layout through a whole sitting. The main menu and every window of the lesson (each
// word-drill variant, exercise 6 told by every person) are driven with the scripted chance: opened, Start,
// the accent keys shown and hidden, a wrong and an empty answer, Solution and the right answer item after
// item to the end of the run, Plus where there is one, Restart, Close. After every step the place, size
// and visibility of every named control of every window on show is written down (what changed since the
// step before), once in the compiled-in Liberation faces and once with the font names mapped onto DejaVu
// Sans. The record must be the one kept in tests/layout/geometry/ line by line; where it is not, the new
// record is written beside the test (LUMBO_GEOMETRY_OUT chooses the folder) and the first line that
// differs is named (LUMBO_GEOMETRY_SHOTS names a folder for pictures of the windows after every step).
// A change that moves a control on purpose records anew:
//   LUMBO_GEOMETRY_OUT=$PWD/tests/layout/geometry build/tests/layout/tst_geometryrecord
#include "lesson06/lesson06.h"
#include "shell/exercisewindow.h"
#include "shell/gapfillwindow.h"
#include "shell/navigation.h"
#include "support/learnerinput.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList fontNames{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("MS Serif"),
                            QStringLiteral("Times New Roman")};

void useDejaVu(bool on)
{
    for (const QString& name : fontNames) {
        QFont::removeSubstitutions(name);
        if (on)
            QFont::insertSubstitution(name, QStringLiteral("DejaVu Sans"));
    }
    if (!on)
        prepareApplication();
}

// The windows on show in the order they were made, each with its named controls: name, place, size and
// whether it shows. Qt's own parts of a control (qt_scrollarea_viewport and the like) follow from it.
QStringList dump(const QString& step)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QStringList out{QStringLiteral("== ") + step};
    QWidgetList windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            windows.append(w);
    std::stable_sort(windows.begin(), windows.end(),
                     [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    for (QWidget* w : windows) {
        out << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->width()).arg(w->height());
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || c->isWindow())
                continue;
            const QRect g = c->geometry();
            out << QStringLiteral("  %1 %2,%3 %4x%5%6")
                       .arg(c->objectName())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(c->isVisibleTo(w) ? QString() : QStringLiteral(" hidden"));
        }
    }
    return out;
}

// What a Solution message gives: the text after its first colon, without exercise 2's hint; of two
// answers, the first.
QString answerIn(const QString& message)
{
    QString answer = message.mid(message.indexOf(u':') + 1).trimmed();
    answer.remove(QStringLiteral(u"(!! drágák)"));
    return answer.split(QStringLiteral(" / ")).constFirst().trimmed();
}

class Sitting
{
public:
    explicit Sitting(TestModule& t) : t(t) {}

    // The step, then every line of the dump that is new or changed since the step before, and the
    // windows and controls that went: the full state after every step follows from the record.
    void record(const QString& step)
    {
        const QStringList now = dump(step);
        QMap<QString, QString> state;
        QString window;
        for (qsizetype i = 1; i < now.size(); ++i) {
            const QString& line = now[i];
            if (!line.startsWith(u' '))
                window = line.section(u' ', 0, 0);
            const QString key = window + u'/' + line.trimmed().section(u' ', 0, 0);
            state.insert(key, line);
        }
        lines << now.constFirst();
        QString shownWindow;
        for (qsizetype i = 1; i < now.size(); ++i) {
            const QString& line = now[i];
            if (!line.startsWith(u' '))
                window = line.section(u' ', 0, 0);
            const QString key = window + u'/' + line.trimmed().section(u' ', 0, 0);
            if (last.value(key) == line)
                continue;
            if (line.startsWith(u' ') && shownWindow != window)
                lines << window;
            shownWindow = window;
            lines << line;
        }
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            if (!state.contains(it.key()))
                lines << QStringLiteral("  gone ") + it.key();
        last = state;
        // LUMBO_GEOMETRY_SHOTS names a folder for a picture of every window on show after every step.
        static const QString shots = qEnvironmentVariable("LUMBO_GEOMETRY_SHOTS");
        if (!shots.isEmpty()) {
            ++shot;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !w->objectName().isEmpty())
                    w->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                       .arg(shots, QString::fromLatin1(QTest::currentDataTag()))
                                       .arg(shot, 4, 10, QLatin1Char('0'))
                                       .arg(w->objectName()));
        }
    }
    void click(QAbstractButton* b, const QString& step)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        record(step);
    }

    // The box the learner answers in: the current gap, or the word box, or the sentence box.
    EntryBox* answerBox(ExerciseWindow* w)
    {
        if (auto* gapFill = qobject_cast<GapFillWindow*>(w))
            return gapFill->current >= 0 && gapFill->current < gapFill->Text1.size() ? gapFill->Text1[gapFill->current]
                                                                                     : nullptr;
        return w->findChild<EntryBox*>(w->objectName() == QLatin1String("ex06d1") ? QStringLiteral("Text1")
                                                                                  : QStringLiteral("Text2"));
    }

    void answer(ExerciseWindow* w, const QString& text, const QString& step)
    {
        EntryBox* box = answerBox(w);
        if (!box || box->isLocked() || !box->isVisible())
            return;
        if (w->objectName() == QLatin1String("ex06d1"))
            if (auto* suffix = w->findChild<EntryBox*>(QStringLiteral("Text2")))
                clickInto(suffix), retype(suffix, QString());
        clickInto(box);
        retype(box, text);
        enter(box);
        record(step);
    }

    // Solution, then the answer it gives.
    void answerRight(ExerciseWindow* w, const QString& step)
    {
        if (!w->Command4->isEnabled())
            return;
        const qsizetype before = t.messages.log.size();
        click(w->Command4, step + QStringLiteral(" solution"));
        if (t.messages.log.size() == before || t.messages.log.last().beep)
            return;
        QString right = answerIn(t.messages.log.last().text);
        right.replace(u'á', u'\'');
        answer(w, right, step + QStringLiteral(" right"));
    }

    void run(ExerciseWindow* w, const QString& name, int items)
    {
        click(w->Command1, name + QStringLiteral(" start"));
        if (w->charButton->isVisible()) {
            click(w->charButton, name + QStringLiteral(" char on"));
            click(w->charButton, name + QStringLiteral(" char off"));
        }
        answer(w, QStringLiteral("x"), name + QStringLiteral(" wrong"));
        answer(w, QString(), name + QStringLiteral(" empty"));
        for (int i = 0; i < items && w->Command4->isEnabled(); ++i)
            answerRight(w, name + QStringLiteral(" item %1").arg(i + 1));
    }

    void sitting(int row)
    {
        const Lesson& lesson = lesson06();
        const QString name = lesson.rows[row].number;
        auto* w = qobject_cast<ExerciseWindow*>(t.m.navigation().openExercise(row, menu));
        QVERIFY(w && activate(w));
        record(name + QStringLiteral(" opened"));
        auto* selector = w->findChild<QComboBox*>(QStringLiteral("Karin"));
        const int persons = selector ? selector->count() : 1;
        for (int p = 0; p < persons; ++p) {
            QString who = name;
            if (selector) {
                selector->setCurrentIndex(p);
                Q_EMIT selector->activated(p);
                who += QLatin1Char(' ') + selector->itemText(p);
                record(who + QStringLiteral(" told"));
            }
            run(w, who, 80);
        }
        if (auto* plus = w->findChild<QPushButton*>(QStringLiteral("Command9"));
            plus && plus->isVisible() && plus->isEnabled()) {
            click(plus, name + QStringLiteral(" plus"));
            run(w, name + QStringLiteral(" plus"), 80);
        }
        click(w->Command1, name + QStringLiteral(" restart"));
        click(w->Command3, name + QStringLiteral(" closed"));
        closeAllWindows();
    }

    void all()
    {
        menu = t.m.navigation().open(QStringLiteral("alap"));
        QVERIFY(menu && activate(menu));
        record(QStringLiteral("menu"));
        for (int row = 0; row < lesson06().count(); ++row) {
            menu = t.m.navigation().open(QStringLiteral("alap"));
            QVERIFY(menu);
            LUMBO_CHECKED(sitting(row));
        }
    }

    TestModule& t;
    QWidget* menu = nullptr;
    QStringList lines;
    QMap<QString, QString> last; // "window/control" to its line in the dump before
    int shot = 0;
};

} // namespace

class TestGeometryRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }
    void cleanup()
    {
        closeAllWindows();
        useDejaVu(false);
    }

    void sameAsRecorded_data()
    {
        QTest::addColumn<bool>("dejaVu");
        QTest::newRow("liberation") << false;
        QTest::newRow("dejavu") << true;
    }
    void sameAsRecorded()
    {
        QFETCH(bool, dejaVu);
        useDejaVu(dejaVu);
        if (dejaVu && QFontInfo(QFont(QStringLiteral("MS Serif"))).family() != QStringLiteral("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
        QStringList lines;
        {
            TestModule t;
            Sitting s(t);
            s.all();
            if (QTest::currentTestFailed())
                return;
            lines = s.lines;
        }
        const QString file = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt");
        const QByteArray recorded = lines.join(QLatin1Char('\n')).toUtf8() + '\n';

        QFile kept(QStringLiteral(LUMBO_GEOMETRY_DIR "/") + file);
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
        const QByteArray expected = kept.readAll();
        if (recorded == expected)
            return;
        const QString outDir = qEnvironmentVariable("LUMBO_GEOMETRY_OUT", QDir::currentPath());
        QFile out(outDir + QLatin1Char('/') + file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(recorded);
        out.close();
        const QList<QByteArray> was = expected.split('\n');
        const QList<QByteArray> now = recorded.split('\n');
        qsizetype at = 0;
        while (at < was.size() && at < now.size() && was[at] == now[at])
            ++at;
        QString step;
        for (qsizetype i = std::min(at, now.size() - 1); i >= 0 && step.isEmpty(); --i)
            if (now[i].startsWith("== "))
                step = QString::fromUtf8(now[i]);
        QFAIL(qPrintable(QStringLiteral("line %1 (%2): kept \"%3\", now \"%4\"; the new record is %5")
                             .arg(at + 1)
                             .arg(step, QString::fromUtf8(at < was.size() ? was[at] : QByteArray()),
                                  QString::fromUtf8(at < now.size() ? now[at] : QByteArray()), out.fileName())));
    }
};

QTEST_MAIN(TestGeometryRecord)
#include "tst_geometryrecord.moc"
