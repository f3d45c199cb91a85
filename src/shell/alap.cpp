#include "shell/alap.h"

#include "shell/clickablelabel.h"
#include "shell/exercises.h"
#include "shell/look.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "shell/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The menu's own names for the controls of each exercise's row; what a row says comes from exercises().
struct Row
{
    const char* button;
    const char* label;
    bool labelOpens = false; // a click on the instruction opens the exercise as well
};

const std::array<Row, exerciseCount> rows{{
    {"AniButton1", "Label1"},
    {"AniPushButton1", "Label2"},
    {"AniPushButton2", "Label6"},
    {"AniPushButton3", "Label3"},
    {"AniPushButton4", "Label4"},
    {"AniPushButton5", "Label5", true},
    {"AniPushButton6", "Label7"},
    {"AniPushButton7", "Label8"},
}};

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
    for (int r = 0; r < exerciseCount; ++r) {
        const Row& row = rows[r];
        const Exercise& exercise = exercises()[r];
        const int top = 1320 + 600 * r;
        QPushButton* button = makeButton(content, QLatin1String(row.button), exercise.caption);
        button->setIcon(pencil);
        button->setFont(uiFont(QStringLiteral("MS Sans Serif"), 13.5, true));
        button->setIconSize(QSize(tw(330), tw(330)));
        place(button, 360, top, 1095, 510);
        connect(button, &QPushButton::clicked, this, [this, r] { openRow(r); });
        // The number is the button's name; what the exercise is about is read with it.
        button->setAccessibleDescription(QStringLiteral("Opens exercise %1: %2 %3")
                                             .arg(exercise.number, exercise.instruction, exercise.description));
        buttons[r] = button;

        QLabel* instruction;
        if (row.labelOpens) {
            auto* clickable = new ClickableLabel(content);
            connect(clickable, &ClickableLabel::clicked, this, [this, r] { openRow(r); });
            clickable->setAccessibleDescription(QStringLiteral("Opens exercise ") + exercise.number);
            instruction = clickable;
        } else {
            instruction = new QLabel(content);
        }
        instruction->setObjectName(QLatin1String(row.label));
        instruction->setTextFormat(Qt::PlainText);
        instruction->setText(exercise.instruction);
        instruction->setFont(uiFont(QStringLiteral("MS Serif"), 9.75, true));
        placeToMargin(instruction, 1560, top, 5985);
        instructions[r] = instruction;

        Label9[r] = makeLabel(content, QStringLiteral("Label9(%1)").arg(r), exercise.description,
                              uiFont(QStringLiteral("Times New Roman"), 11.25, false, true));
        placeToMargin(Label9[r], 1560, 1560 + 600 * r, 5985);
    }

    Command1 = makeButton(content, QStringLiteral("Command1"), QStringLiteral("&End"));
    Command1->setFont(uiFont(QStringLiteral("MS Sans Serif"), 12, true));
    place(Command1, 2400, 6240, 1215, 495);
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
        m.inform(this, QStringLiteral(u"Select the exercise you want to work with by clicking on its number. (All of "
                                u"them correspond to those in the part D of  \"Szóforgó\".)"),
                 m.title + QStringLiteral("     How to ..."));
    });

    setContentSize(content, 5985, 6915);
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
