#include "shell/alap.h"

#include "shell/lesson.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "ui/clickablelabel.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The rows lie 600 twips apart from 1320 down, each an instruction above its description; End follows
// the last row.
constexpr int firstRowTop = 1320;
constexpr int rowHeight = 600;

} // namespace

alap::alap(Module1& module) : QMainWindow(nullptr), m(module)
{
    setObjectName(QStringLiteral("alap"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedFrame(this);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    setBackground(content, QColor(0xC0, 0xC0, 0xC0));

    Panel3D1 = makeLabel(content, QStringLiteral("Panel3D1"), QStringLiteral("Choose an exercise and click the icon"),
                         uiFont(QStringLiteral("Times New Roman"), 14.25, true), Qt::AlignCenter);
    setRaisedPanel(Panel3D1);
    place(Panel3D1, 240, 240, 5535, 750);

    const QIcon pencil(picture("pencil"));
    const Lesson& lesson = m.lesson();
    for (int r = 0; r < lesson.count(); ++r) {
        const LessonRow& exercise = lesson.rows[r];
        const int top = firstRowTop + rowHeight * r;
        QPushButton* button = makeButton(content, exercise.menuButton, exercise.caption);
        button->setIcon(pencil);
        button->setFont(uiFont(QStringLiteral("MS Sans Serif"), 13.5, true));
        button->setIconSize(QSize(tw(330), tw(330)));
        place(button, 360, top, 1095, 510);
        connect(button, &QPushButton::clicked, this, [this, r] { openRow(r); });
        // The number is the button's name; what the exercise is about is read with it.
        button->setAccessibleDescription(QStringLiteral("Opens exercise %1: %2 %3")
                                             .arg(exercise.number, exercise.instruction, exercise.description));
        buttons.append(button);

        QLabel* instruction;
        if (exercise.labelOpens) {
            auto* clickable = new ClickableLabel(content);
            connect(clickable, &ClickableLabel::clicked, this, [this, r] { openRow(r); });
            clickable->setAccessibleDescription(QStringLiteral("Opens exercise ") + exercise.number);
            instruction = clickable;
        } else {
            instruction = new QLabel(content);
        }
        instruction->setObjectName(exercise.menuLabel);
        instruction->setTextFormat(Qt::PlainText);
        instruction->setText(exercise.instruction);
        instruction->setFont(uiFont(QStringLiteral("MS Serif"), 9.75, true));
        placeToMargin(instruction, 1560, top, 5985);
        instructions.append(instruction);

        QLabel* description = makeLabel(content, QStringLiteral("Label9(%1)").arg(r), exercise.description,
                                        uiFont(QStringLiteral("Times New Roman"), 11.25, false, true));
        placeToMargin(description, 1560, top + 240, 5985);
        Label9.append(description);
    }
    // Eight rows put End at 6240 and make the window 6915 high.
    const int endTop = firstRowTop + rowHeight * lesson.count() + 120;

    Command1 = makeButton(content, QStringLiteral("Command1"), QStringLiteral("&End"));
    Command1->setFont(uiFont(QStringLiteral("MS Sans Serif"), 12, true));
    place(Command1, 2400, endTop, 1215, 495);
    connect(Command1, &QPushButton::clicked, this, [this] { m.end(); });
    Command1->setAccessibleDescription(QStringLiteral("Ends the program"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = help->addAction(QStringLiteral("&About..."));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, [this] { m.navigation().about(); });
    mnuHow = help->addAction(QStringLiteral("&How to ..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));
    connect(mnuHow, &QAction::triggered, this, [this] {
        m.inform(this,
                 QStringLiteral(u"Select the exercise you want to work with by clicking on its number. (All of "
                                u"them correspond to those in the part D of  \"Szóforgó\".)"),
                 m.title + QStringLiteral("     How to ..."));
    });

    setContentSize(content, 5985, endTop + 675);
}

void alap::load()
{
    m.navigation().showBackground();
    adjustSize();
    Module1::center(this);
    Module1::setTopMost(this, true);
    m.texts();
    setWindowTitle(m.title);
}

void alap::openRow(int row)
{
    m.navigation().openExercise(row, this);
}
