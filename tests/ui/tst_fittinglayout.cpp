// Controls given their places fit their text again by themselves: after a change of text, font or
// entries, with no call of the program's own, the control grows (or goes back to its place) and its
// right-hand neighbour moves along.
#include "support/uitest.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

const QString longText = QStringLiteral("Put in the correct plural suffixes, and a lot more");

// A window with a control at 10,10 100x25 and a neighbour that touches it on its right.
struct Row
{
    Row()
    {
        window.resize(700, 200);
        neighbour = makeLabel(&window, QStringLiteral("neighbour"), QStringLiteral("x"),
                              uiFont(QStringLiteral("Arial"), 12, true), Qt::AlignLeft);
    }
    void put(QWidget* c)
    {
        control = c;
        place(control, 150, 150, 1500, 375);
        place(neighbour, 1650, 150, 600, 375);
    }
    QWidget window;
    QWidget* control = nullptr;
    QLabel* neighbour = nullptr;
};

} // namespace

class TestFittingLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }

    void refitsByItself_data()
    {
        QTest::addColumn<std::function<QWidget*(QWidget*)>>("make");
        QTest::addColumn<std::function<void(QWidget*)>>("change");
        QTest::addColumn<bool>("beforeShow"); // the change comes before the window first shows

        const QFont font = uiFont(QStringLiteral("Arial"), 12, true);
        auto label = [font](QWidget* parent) -> QWidget* {
            return makeLabel(parent, QStringLiteral("control"), QStringLiteral("ok"), font, Qt::AlignLeft);
        };
        auto setLong = [](QWidget* c) {
            if (auto* l = qobject_cast<QLabel*>(c))
                l->setText(longText);
            else if (auto* b = qobject_cast<QPushButton*>(c))
                b->setText(longText);
        };
        QTest::newRow("a label's text") << std::function<QWidget*(QWidget*)>(label)
                                        << std::function<void(QWidget*)>(setLong) << false;
        QTest::newRow("a label's text before the window shows")
            << std::function<QWidget*(QWidget*)>(label) << std::function<void(QWidget*)>(setLong) << true;
        QTest::newRow("a button's caption") << std::function<QWidget*(QWidget*)>([font](QWidget* parent) -> QWidget* {
            auto* b = new QPushButton(QStringLiteral("&Go"), parent);
            b->setFont(font);
            return b;
        }) << std::function<void(QWidget*)>(setLong)
                                            << false;
        QTest::newRow("a label's font") << std::function<QWidget*(QWidget*)>([font](QWidget* parent) -> QWidget* {
            return makeLabel(parent, QStringLiteral("control"), QStringLiteral("Go to"), font, Qt::AlignLeft);
        }) << std::function<void(QWidget*)>([](QWidget* c) { c->setFont(uiFont(QStringLiteral("Arial"), 48, true)); })
                                        << false;
        QTest::newRow("the window's font, which the label takes") << std::function<QWidget*(QWidget*)>(
            [](QWidget* parent) -> QWidget* {
                return new QLabel(QStringLiteral("Go to"), parent);
            }) << std::function<void(QWidget*)>([](QWidget* c) {
            c->window()->setFont(uiFont(QStringLiteral("Arial"), 48, true));
        }) << false;
        QTest::newRow("a drop-down list's entries")
            << std::function<QWidget*(QWidget*)>([font](QWidget* parent) -> QWidget* {
                   auto* list = new QComboBox(parent);
                   list->setFont(font);
                   list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                   return list;
               })
            << std::function<void(QWidget*)>([](QWidget* c) { qobject_cast<QComboBox*>(c)->addItem(longText); })
            << false;
        QTest::newRow("a box of the exercise's text")
            << std::function<QWidget*(QWidget*)>([font](QWidget* parent) -> QWidget* {
                   auto* box = new EntryBox(parent);
                   box->setFont(font);
                   box->setSmall();
                   box->setFitsText(true);
                   box->setText(QStringLiteral("ok"));
                   return box;
               })
            << std::function<void(QWidget*)>([](QWidget* c) { qobject_cast<EntryBox*>(c)->setText(longText); })
            << false;
    }
    void refitsByItself()
    {
        QFETCH(std::function<QWidget*(QWidget*)>, make);
        QFETCH(std::function<void(QWidget*)>, change);
        QFETCH(bool, beforeShow);
        Row row;
        row.put(make(&row.window));
        const QRect given(10, 10, 100, 25);
        QCOMPARE(row.control->geometry(), given);
        QCOMPARE(row.neighbour->x(), 110);
        if (!beforeShow)
            QVERIFY(activate(&row.window));

        change(row.control);
        if (beforeShow)
            QVERIFY(activate(&row.window));
        // At once, with no event handled in between.
        QVERIFY2(row.control->width() > given.width() + 40, qPrintable(QString::number(row.control->width())));
        // Grown from its place (about its centre for a button's caption), not moved away from it.
        QVERIFY(row.control->geometry().contains(given.center()));
        QVERIFY(row.control->x() <= given.x() && row.control->height() >= given.height());
        QCOMPARE(row.neighbour->x(), row.control->geometry().right() + 1);
    }

    // A shorter text gives the control its place back, and the neighbour comes back with it.
    void shorterTextGoesBackToItsPlace()
    {
        Row row;
        row.put(makeLabel(&row.window, QStringLiteral("control"), longText, uiFont(QStringLiteral("Arial"), 12, true),
                          Qt::AlignLeft));
        QVERIFY(activate(&row.window));
        QVERIFY(row.control->width() > 140);
        qobject_cast<QLabel*>(row.control)->setText(QStringLiteral("ok"));
        QCOMPARE(row.control->geometry(), QRect(10, 10, 100, 25));
        QCOMPARE(row.neighbour->x(), 110);
    }

    // What the learner types into a box of the exercise's text is not fitted, nor does a later fitting of
    // its neighbours fit it; what the program writes is.
    void typingIsNotFitted()
    {
        Row row;
        auto* box = new EntryBox(&row.window);
        box->setFont(uiFont(QStringLiteral("MS Serif"), 13.5, true));
        box->setSmall();
        box->setFitsText(true);
        box->setText(QStringLiteral("drága"));
        row.put(box);
        QVERIFY(activate(&row.window));
        const QRect placed = box->geometry();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral(" and a very long tail that does not fit"));
        row.neighbour->setText(QStringLiteral("xx"));
        QCOMPARE(box->geometry(), placed);
        box->setText(longText);
        QVERIFY(box->width() > placed.width() + 40);
    }

    // A placed control that goes leaves its neighbours where they would be without it.
    void aControlThatGoesLeavesItsPlace()
    {
        Row row;
        row.put(makeLabel(&row.window, QStringLiteral("control"), longText, uiFont(QStringLiteral("Arial"), 12, true),
                          Qt::AlignLeft));
        QVERIFY(activate(&row.window));
        QVERIFY(row.neighbour->x() > 150);
        delete row.control;
        row.neighbour->setText(QStringLiteral("xy"));
        QCOMPARE(row.neighbour->x(), 110);
    }

    // A fixed content area grows to hold a control that grew out of it after it was sized.
    void fixedContentGrowsWithALaterText()
    {
        QWidget content;
        QLabel* label = makeLabel(&content, QStringLiteral("end"), QStringLiteral("ok"),
                                  uiFont(QStringLiteral("Arial"), 12, true), Qt::AlignLeft);
        place(label, 1500, 150, 600, 375);
        setContentSize(&content, 2250, 750);
        QVERIFY(activate(&content));
        QCOMPARE(content.size(), QSize(150, 50));
        label->setText(longText);
        QCOMPARE(content.width(), label->geometry().right() + 1);
    }
};

QTEST_MAIN(TestFittingLayout)
#include "tst_fittinglayout.moc"
