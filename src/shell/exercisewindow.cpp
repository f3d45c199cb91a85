#include "shell/exercisewindow.h"

#include "engine/accent.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QFont& f)
{
    QPushButton* button = ::makeButton(parent, name, caption);
    button->setFont(f);
    return button;
}

} // namespace

ExerciseWindow::ExerciseWindow(Module1& module, FrameSettings settings)
    : QMainWindow(nullptr), m(module), s(std::move(settings))
{
    setObjectName(s.name);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedFrame(this);
    area = new QWidget(this);
    setCentralWidget(area);
    setBackground(area, s.background);

    const QFont buttonFont = uiFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Command1 = makeButton(area, QStringLiteral("Command1"), QStringLiteral("&Start"), buttonFont);
    place(Command1, 0, 0, 1095, 495, {PhoneRow::Top});
    Command4 = makeButton(area, QStringLiteral("Command4"), QStringLiteral("Sol&ution"), buttonFont);
    place(Command4, 1080, 0, 1095, 495, {PhoneRow::Top});
    Command4->setEnabled(false);
    Command4->setAccessibleDescription(QStringLiteral("Shows the correct solution"));
    Command3 = makeButton(area, QStringLiteral("Command3"), QStringLiteral("Clos&e"), buttonFont);
    place(Command3, 2160, 0, 1095, 495, {PhoneRow::Top});
    connect(Command3, &QPushButton::clicked, this, &ExerciseWindow::closeClicked);
    Command3->setAccessibleDescription(QStringLiteral("Back to the main menu"));

    Label4 = makeLabel(area, QStringLiteral("Label4"), QStringLiteral("Go to exercise:"),
                       uiFont(QStringLiteral("Arial"), 12, true), Qt::AlignHCenter | Qt::AlignTop);
    place(Label4, s.label4Place, {PhoneRow::Navigation - 1});

    const QFont navFont = uiFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    const Lesson& lesson = m.lesson();
    for (int i = 0; i < lesson.count(); ++i) {
        const LessonRow& row = lesson.rows[i];
        QPushButton* button = makeButton(area, lesson.navName(i, s.name), row.caption, navFont);
        place(button, NavigationBar::place(i), {PhoneRow::Navigation});
        connect(button, &QPushButton::clicked, this, [this, i] { navigate(i); });
        button->setAccessibleDescription(QStringLiteral("Go to exercise ") + row.number);
        navButtons.append(button);
    }
    enableOwnRows();

    Label2 = makeLabel(area, s.headingName, s.heading, uiFont(QStringLiteral("Arial"), 12, true));
    place(Label2, s.headingPlace, s.headingPhone);

    Command2 = makeButton(area, QStringLiteral("Command2"), QStringLiteral("&Next"), buttonFont);
    place(Command2, s.nextPlace, s.nextPhone);
    Command2->setEnabled(false);
    Command2->setAccessibleDescription(QStringLiteral("Checks the answer; Enter does the same"));
    // The default button: drawn as one, and pressed by Enter that no other control takes (keyPressEvent).
    Command2->setDefault(true);
    // The focus also moves while the window goes: ~QWidget hides it (the window is no longer active) and
    // deletes its children (each takes its focus along). By then this is no longer an ExerciseWindow, so
    // the tracking ends in ~ExerciseWindow, before any of that.
    focusTracking =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });

    charButton = makeButton(area, s.charName, QStringLiteral("&Char"), buttonFont);
    place(charButton, s.charPlace, s.charPhone);
    charButton->setVisible(!s.charHidden);
    connect(charButton, &QPushButton::clicked, this, &ExerciseWindow::charClicked);
    charButton->setAccessibleDescription(QStringLiteral("Shows or hides the keys for the Hungarian letters"));

    helpLine = makeLabel(area, s.helpName, (s.helpLeadingBlank ? QStringLiteral(" ") : QString()) + accentHelpLine(),
                         s.helpFont, Qt::AlignHCenter | Qt::AlignVCenter);
    setBackground(helpLine, Qt::white);
    setForeground(helpLine, s.helpColor);
    setSingleBorder(helpLine);
    place(helpLine, 240, 5400, 8895, 375, {PhoneRow::Help, PhonePlace::Full});
    helpLine->hide();
    helpLine->setAccessibleDescription(QStringLiteral("Keys for the Hungarian letters"));

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOntop = mnuOptions->addAction(QStringLiteral("On&Top"));
    mnuOntop->setObjectName(QStringLiteral("mnuOntop"));
    mnuOntop->setCheckable(true);
    connect(mnuOntop, &QAction::triggered, this, &ExerciseWindow::onTopToggled);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHow = mnuHelp->addAction(QStringLiteral("&How to..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));
    connect(mnuHow, &QAction::triggered, this, [this] {
        m.inform(
            this,
            m.paragraphs({s.howTo, QStringLiteral(u"If you want to see how to type the special Hungarian characters "
                                                  u"(á, é etc.) on an English keyboard, click the \"Char\" button. If "
                                                  u"you want that information to desappear, click again.")}),
            m.title);
    });
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, [this] { m.navigation().about(); });
}

ExerciseWindow::~ExerciseWindow()
{
    disconnect(focusTracking);
}

void ExerciseWindow::setTabChain(const QList<QWidget*>& controls)
{
    // Reading order along the top: Start, Solution, Close, then the navigation bar row by row.
    QList<QWidget*> chain{Command1, Command4, Command3};
    for (QPushButton* button : navButtons)
        chain.append(button);
    chain.append(controls);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void ExerciseWindow::finishLayout()
{
    // A navigation bar of more than two rows pushes everything below the top bar down (once).
    const int shift = NavigationBar::bodyShift(m.lesson().count());
    if (!bodyShifted && shift > 0) {
        const QList<QWidget*> top{Command1, Command4, Command3, Label4};
        for (QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (top.contains(control) || navButtons.contains(control))
                continue;
            const QRect given = givenPlace(control);
            if (given.isNull())
                control->move(control->pos() + QPoint(0, tw(shift)));
            else
                place(control, given.translated(0, tw(shift)));
        }
    }
    bodyShifted = true;
    setContentSize(area, std::max(9210, NavigationBar::right), 5880 + shift);
    adjustSize();
}

void ExerciseWindow::load()
{
    if (!area->minimumSize().isValid() || area->minimumWidth() == 0)
        finishLayout();
    Module1::center(this);
    // The On Top item starts without its tick, so this first toggle makes the window top-most.
    onTopToggled();
    m.texts();
    m.title += captionSuffix();
    setWindowTitle(m.title);
    // Every box of the window is made by now: each says through the window's messages what it refuses.
    for (EntryBox* box : findChildren<EntryBox*>())
        connect(box, &EntryBox::refused, this, &ExerciseWindow::refusedInput, Qt::UniqueConnection);
    loadExercise();
}

void ExerciseWindow::refusedInput(const QString& message)
{
    m.warn(this, message);
}

QString ExerciseWindow::captionSuffix() const
{
    return s.suffix;
}

QWidget* ExerciseWindow::content() const
{
    return area;
}

Module1& ExerciseWindow::module() const
{
    return m;
}

const QList<LessonRow>& ExerciseWindow::exercises() const
{
    return m.lesson().rows;
}

int ExerciseWindow::exerciseOfVariant(int variant) const
{
    return m.lesson().rowOfVariant(variant);
}

void ExerciseWindow::setCharFocusTarget(QWidget* target)
{
    charTarget = target;
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    // Buttons press themselves on Enter; the boxes (Ctrl+Enter aside), the drop-down list and the window
    // itself leave it here, as a dialog leaves it to its default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (Command2->isEnabled())
        Command2->click();
    event->accept();
}

void ExerciseWindow::focusMoved(QWidget* now)
{
    // As in a dialog: while another button of the window has the focus, Enter presses that one, and it
    // shows as the default instead of Next. Outside a dialog Qt also drops the default look of a button
    // that loses the focus, Next's included; it comes back here.
    auto* button = qobject_cast<QPushButton*>(now);
    Command2->setDefault(!(button && button != Command2 && button->window() == this));
}

void ExerciseWindow::onTopToggled()
{
    const bool on = !Module1::isTopMost(this);
    Module1::setTopMost(this, on);
    mnuOntop->setChecked(on);
}

void ExerciseWindow::navigate(int index)
{
    const LessonRow& row = exercises().at(index);
    // The window's own exercise goes nowhere; the word drill changes its variant in place; every other
    // move opens the exercise's window.
    if (row.window != s.name) {
        m.navigation().openExercise(index, this);
    } else if (row.variant >= 0) {
        switchVariant(row.variant);
        enableOwnRows();
    }
}

void ExerciseWindow::enableOwnRows()
{
    // The window's own exercise has no action: its rows are disabled, and of the word drill's variants the
    // one that drill holds, the one it runs.
    const QList<LessonRow>& rows = exercises();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].window == s.name)
            navButtons[i]->setEnabled(rows[i].variant >= 0 && rows[i].variant != m.drill);
}

void ExerciseWindow::charClicked()
{
    switch (s.charFocus) {
    case FrameSettings::CharFocus::None: helpLine->setVisible(!helpLine->isVisible()); break;
    case FrameSettings::CharFocus::OnShow:
        if (helpLine->isVisible()) {
            helpLine->hide();
        } else {
            helpLine->show();
            if (charTarget)
                charTarget->setFocus(Qt::OtherFocusReason);
        }
        break;
    case FrameSettings::CharFocus::Always:
        helpLine->setVisible(!helpLine->isVisible());
        if (charTarget)
            charTarget->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void ExerciseWindow::closeClicked()
{
    // The focus goes to the menu's End between showing the menu and unloading this window.
    m.navigation().open(QStringLiteral("alap"), this, [this](QWidget* menu) {
        if (s.closeFocusesEnd)
            if (auto* end = menu->findChild<QPushButton*>(QStringLiteral("Command1")))
                end->setFocus(Qt::OtherFocusReason);
    });
}
