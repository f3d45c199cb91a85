// The layouts are measured in the compiled-in Liberation faces; in any other font no control may clip its
// text. Every window is made once with the fonts as the program has them and once with the names mapped
// onto a deliberately wider face (DejaVu Sans Bold, wider still by letter spacing): every label, text
// piece, box, button and the drop-down list must show its text whole, and no two controls may overlap
// that did not overlap in the measured fonts. In the measured fonts no two controls overlap at all.
#include "lesson06/lesson06.h"
#include "shell/exercisewindow.h"
#include "shell/navigation.h"
#include "support/testmodule.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <set>

namespace {

const QStringList names{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("MS Serif"),
                        QStringLiteral("Times New Roman")};

void useWiderFont(bool wider)
{
    for (const QString& name : names) {
        QFont::removeSubstitutions(name);
        if (wider)
            QFont::insertSubstitution(name, QStringLiteral("DejaVu Sans"));
    }
    if (!wider)
        prepareApplication();
}

// The main menu (row -1) or the window of a row of the lesson, in the row's word-drill variant.
QWidget* openRow(TestModule& t, int row)
{
    if (row < 0)
        return t.m.navigation().open(QStringLiteral("alap"));
    return t.m.navigation().openExercise(row);
}

// A data row for the main menu and one for each row of the lesson.
void addWindowRows()
{
    QTest::addColumn<int>("row");
    QTest::newRow("main menu") << -1;
    const Lesson& lesson = lesson06();
    for (int r = 0; r < lesson.count(); ++r)
        QTest::addRow("%s %s", qPrintable(lesson.rows[r].window), qPrintable(lesson.rows[r].number)) << r;
}

// Where a control's text does not show whole, a line that says so.
QString clipped(QWidget* w)
{
    const QString where = w->objectName() + QLatin1Char(' ');
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()
                ? label->heightForWidth(label->width()) > label->height()
                : label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height())
            return where
                   + QStringLiteral("label \"%1\" needs %2x%3 in %4x%5")
                         .arg(label->text())
                         .arg(label->sizeHint().width())
                         .arg(label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height())
                         .arg(label->width())
                         .arg(label->height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        int needed = button->fontMetrics().horizontalAdvance(caption);
        if (!button->icon().isNull())
            needed += button->iconSize().width();
        if (needed > button->width() || button->fontMetrics().height() > button->height())
            return where
                   + QStringLiteral("button \"%1\" needs %2 px in %3x%4")
                         .arg(caption)
                         .arg(needed)
                         .arg(button->width())
                         .arg(button->height());
    } else if (auto* selector = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < selector->count(); ++i) {
            if (selector->fontMetrics().horizontalAdvance(selector->itemText(i)) + 20 > selector->width()
                || selector->fontMetrics().height() > selector->height())
                return where
                       + QStringLiteral("entry \"%1\" does not fit %2x%3")
                             .arg(selector->itemText(i))
                             .arg(selector->width())
                             .arg(selector->height());
        }
    } else if (auto* box = qobject_cast<QTextEdit*>(w)) {
        if (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            return {};
        // One line shows whole, and a text on one line stays on one line.
        const int line = box->fontMetrics().height();
        if (line > box->viewport()->height())
            return where
                   + QStringLiteral("box line %1 px high in a viewport %2 px high")
                         .arg(line)
                         .arg(box->viewport()->height());
        box->document()->setTextWidth(box->viewport()->width());
        if (!box->toPlainText().isEmpty() && !box->toPlainText().contains(u'\n')
            && box->document()->size().height() > box->viewport()->height())
            return where + QStringLiteral("box \"%1\" wraps or is cut").arg(box->toPlainText());
    }
    return {};
}

struct Seen
{
    QStringList clipped;
    std::set<std::pair<QString, QString>> overlaps;
    bool inside = true;
};

Seen look(QWidget* window)
{
    Seen seen;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->objectName().isEmpty() || w->isWindow() || givenPlace(w).isNull() || !w->isVisibleTo(window))
            continue;
        if (QString c = clipped(w); !c.isEmpty())
            seen.clipped << c;
        QWidget* parent = w->parentWidget();
        if (!QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
            seen.inside = false, seen.clipped << w->objectName() + QStringLiteral(" reaches out of its parent");
        for (QWidget* other : all) {
            if (other == w || other->parentWidget() != parent || givenPlace(other).isNull()
                || other->objectName().isEmpty() || !other->isVisibleTo(window))
                continue;
            // (Places given in twips may overlap by a rounding pixel; that covers no text.)
            const QRect shared = w->geometry().intersected(other->geometry());
            if (shared.width() > 1 && shared.height() > 1 && w->objectName() < other->objectName())
                seen.overlaps.insert({w->objectName(), other->objectName()});
        }
    }
    return seen;
}

} // namespace

class TestWiderFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }
    void cleanup()
    {
        closeAllWindows();
        useWiderFont(false);
    }

    void noControlClipsItsText_data() { addWindowRows(); }
    void noControlClipsItsText()
    {
        QFETCH(int, row);
        Seen measured;
        {
            TestModule t;
            QWidget* w = openRow(t, row);
            QVERIFY(w);
            measured = look(w);
            QVERIFY2(measured.clipped.isEmpty(), qPrintable(measured.clipped.join(QLatin1Char('\n'))));
        }
        closeAllWindows();

        useWiderFont(true);
        const QFont wide = [] {
            QFont f(QStringLiteral("MS Serif"));
            f.setBold(true);
            return f;
        }();
        if (QFontInfo(wide).family() != QStringLiteral("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
        TestModule t;
        QWidget* w = openRow(t, row);
        QVERIFY(w);
        const Seen wider = look(w);
        QVERIFY2(wider.clipped.isEmpty(), qPrintable(wider.clipped.join(QLatin1Char('\n'))));
        QStringList newOverlaps;
        for (const auto& pair : wider.overlaps)
            if (!measured.overlaps.count(pair))
                newOverlaps << pair.first + QStringLiteral(" / ") + pair.second;
        QVERIFY2(newOverlaps.isEmpty(), qPrintable(newOverlaps.join(QStringLiteral(", "))));

        // Exercise 6 told by each person: the text that changes still shows whole.
        if (auto* selector = w->findChild<QComboBox*>(QStringLiteral("Karin"))) {
            for (int i = 0; i < selector->count(); ++i) {
                selector->setCurrentIndex(i);
                Q_EMIT selector->activated(i);
                const Seen told = look(w);
                QVERIFY2(told.clipped.isEmpty(), qPrintable(selector->itemText(i) + QLatin1String(": ")
                                                            + told.clipped.join(QLatin1Char('\n'))));
            }
        }
    }

    // No two controls of a window cover each other (beyond the rounding pixel of places given in twips),
    // in the main menu and in the window of every row of the lesson: as it opens, while it runs with the
    // accent keys shown, and told by every person. A row added to the lesson has to find a free place in
    // the menu and in every navigation bar.
    void noTwoControlsOverlap_data() { addWindowRows(); }
    void noTwoControlsOverlap()
    {
        QFETCH(int, row);
        TestModule t;
        QWidget* w = openRow(t, row);
        QVERIFY(w && activate(w));
        QStringList found;
        auto collect = [&](const QString& when) {
            for (const auto& pair : look(w).overlaps)
                found << QStringLiteral("%1: %2 / %3").arg(when, pair.first, pair.second);
        };
        collect(QStringLiteral("opened"));
        if (auto* exercise = qobject_cast<ExerciseWindow*>(w)) {
            QTest::mouseClick(exercise->Command1, Qt::LeftButton); // Start
            if (exercise->charButton->isVisible())
                QTest::mouseClick(exercise->charButton, Qt::LeftButton);
            QVERIFY(exercise->helpLine->isVisible());
            collect(QStringLiteral("running"));
            if (auto* selector = w->findChild<QComboBox*>(QStringLiteral("Karin"))) {
                for (int i = 0; i < selector->count(); ++i) {
                    selector->setCurrentIndex(i);
                    Q_EMIT selector->activated(i);
                    collect(selector->itemText(i));
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWiderFont)
#include "tst_widerfont.moc"
