// Controls given their places fit their text again by themselves: after a change of text, font or
// entries, with no call of the program's own, the control grows (or goes back to its place) and its
// right-hand neighbour moves along.
#include "support/uitest.h"
#include "ui/entrybox.h"
#include "ui/fittinglayout.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QTextDocument>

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

// The phone arrangement of a small window: three buttons in the top row, a heading, a one-line box and
// a button below; declared rows given out of the desktop's order.
struct Phone
{
    Phone()
    {
        content.setFixedSize(614, 300);
        const QFont small = uiFont(QStringLiteral("MS Sans Serif"), 9.75, true);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = makeButton(&content, QStringLiteral("b%1").arg(i), QStringLiteral("Button %1").arg(i));
            buttons[i]->setFont(small);
            place(buttons[i], 1095 * i, 0, 1095, 495, {0});
        }
        heading = makeLabel(&content, QStringLiteral("heading"), QStringLiteral("Put in the correct plural suffixes:"),
                            small, Qt::AlignLeft);
        place(heading, 120, 720, 4335, 375, {1, PhonePlace::Full, true});
        box = new EntryBox(&content);
        box->setFont(small);
        box->setSmall();
        place(box, 3120, 3840, 2055, 495, {2, PhonePlace::Full});
        next = makeButton(&content, QStringLiteral("next"), QStringLiteral("&Next"));
        next->setFont(small);
        place(next, 3600, 600, 1215, 495, {3}); // above the box on the desktop, below it on a phone
    }
    FittingLayout* layout() { return FittingLayout::of(&content); }
    QList<QWidget*> all() const { return {buttons[0], buttons[1], buttons[2], heading, box, next}; }
    QWidget content;
    QPushButton* buttons[3] = {};
    QLabel* heading = nullptr;
    EntryBox* box = nullptr;
    QPushButton* next = nullptr;
};

static double pixels(const QWidget* w)
{
    return w->font().pointSizeF() * w->logicalDpiY() / 72.0;
}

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

    void phoneArrangementInRowsAtReadableSizes_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("portrait") << QSize(404, 800);
        QTest::newRow("landscape") << QSize(855, 330);
    }

    void phoneArrangementInRowsAtReadableSizes()
    {
        QFETCH(QSize, screen);
        Phone w;
        w.content.show();
        w.layout()->arrangeForPhone(screen);
        QCOMPARE(w.content.width(), screen.width());
        for (QWidget* c : w.all()) {
            const bool box = c == w.box;
            QVERIFY2(pixels(c) >= (box ? 16 : 14) - 0.01, qPrintable(c->objectName()));
            QVERIFY2(c->geometry().left() >= 0 && c->geometry().right() < screen.width(), qPrintable(c->objectName()));
            if (c != w.heading)
                QVERIFY2(c->width() >= 44 && c->height() >= 44, qPrintable(c->objectName()));
        }
        // The top row on one line, left to right; the rows below in the order declared.
        QCOMPARE(w.buttons[1]->y(), w.buttons[0]->y());
        QVERIFY(w.buttons[1]->x() > w.buttons[0]->geometry().right());
        QVERIFY(w.heading->y() > w.buttons[0]->geometry().bottom());
        QVERIFY(w.box->y() >= w.heading->geometry().bottom() || w.box->x() > w.heading->geometry().right());
        QVERIFY(w.next->y() >= w.box->y());
        // Full width: the screen's, half of it in landscape.
        const int full = screen.width() > screen.height() ? (screen.width() - 12) / 2 : screen.width() - 8;
        QCOMPARE(w.box->width(), full);
        // The box's line in its middle: a press in the middle of the box lands on the line.
        const int line = w.box->fontMetrics().height();
        QVERIFY(w.box->document()->documentMargin() + w.box->frameWidth() + line >= w.box->height() / 2);
    }

    void desktopArrangementComesBackExactly()
    {
        Phone w;
        w.content.show();
        QMap<QString, QRect> places;
        QMap<QString, QFont> fonts;
        for (QWidget* c : w.all()) {
            places[c->objectName()] = c->geometry();
            fonts[c->objectName()] = c->font();
        }
        const qreal margin = w.box->document()->documentMargin();
        w.layout()->arrangeForPhone(QSize(404, 800));
        QVERIFY(w.next->geometry() != places[QStringLiteral("next")]);
        w.layout()->arrangeForPhone(QSize(855, 330)); // turned
        w.layout()->arrangeForDesktop();
        for (QWidget* c : w.all()) {
            QCOMPARE(c->geometry(), places[c->objectName()]);
            QCOMPARE(c->font(), fonts[c->objectName()]);
        }
        QCOMPARE(w.box->document()->documentMargin(), margin);
        QCOMPARE(w.content.size(), QSize(614, 300));
        QVERIFY(!w.heading->wordWrap());
    }

    void phoneArrangementFollowsChanges()
    {
        // A text that grows, a control hidden: the phone arrangement flows again by itself.
        Phone w;
        w.content.show();
        w.layout()->arrangeForPhone(QSize(404, 800));
        w.buttons[0]->setText(QStringLiteral("A much longer caption than before"));
        QCoreApplication::sendPostedEvents();
        QVERIFY(w.buttons[1]->x() > w.buttons[0]->geometry().right() || w.buttons[1]->y() > w.buttons[0]->y());
        const int nextTop = w.next->y();
        w.box->hide();
        QCoreApplication::sendPostedEvents();
        QVERIFY(w.next->y() < nextTop);
    }
};

QTEST_MAIN(TestFittingLayout)
#include "tst_fittinglayout.moc"
