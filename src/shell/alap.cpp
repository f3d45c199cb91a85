#include "alap.h"

#include "clickablelabel.h"
#include "look.h"
#include "module1.h"
#include "navigation.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

struct Row
{
    const char* button;
    const char16_t* caption;
    const char* label;
    const char16_t* instruction;
    const char16_t* description;
    int variant;        // word-drill variant, or -1
    const char* window; // the window opened when there is no variant
    const char* exercise; // the exercise's number as the book writes it
};

const std::array<Row, 8> rows{{
    {"AniButton1", u"&1a", "Label1", u"Put in the correct plural suffixes.", u"(Plural forms of nouns.)", 0, "", "1/a"},
    {"AniPushButton1", u"1&b", "Label2", u"Put in the correct plural suffixes.", u"(Plural forms of adjectives.)", 1, "", "1/b"},
    {"AniPushButton2", u"&2", "Label6", u"Fill in the gaps with plural suffixes if needed.", u"(The plural in sentences.)", -1, "ex06d2", "2"},
    {"AniPushButton3", u"3&a", "Label3", u"Put in the correct suffixes.", u"(Adverbs of place: Honnan?  -ból/-ből)", 2, "", "3/a"},
    {"AniPushButton4", u"&3b", "Label4", u"Put in the correct suffixes.", u"(Adverbs of place: Honnan?  -ról/-ről)", 3, "", "3/b"},
    {"AniPushButton5", u"&4", "Label5", u"Put the sentences into the plural.", u"(The plural in sentences.)", -1, "ex06d4", "4"},
    {"AniPushButton6", u"&5", "Label7", u"Put in the  missing verbs or suffixes.", u"(Special verb groups: -ik; -s, -sz, -z; megy)", -1, "ex06d5", "5"},
    {"AniPushButton7", u"&6", "Label8", u"Put in the  missing verbs or suffixes.", u"(Verb forms in Singular and Plural)", -1, "ex06d6", "6"},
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
    for (int r = 0; r < 8; ++r) {
        const Row& row = rows[r];
        const int top = 1320 + 600 * r;
        auto* button = new QPushButton(pencil, QString::fromUtf16(row.caption), content);
        button->setObjectName(QLatin1String(row.button));
        button->setFont(uiFont(QStringLiteral("MS Sans Serif"), 13.5, true));
        button->setIconSize(QSize(tw(330), tw(330)));
        button->setAutoDefault(true);
        place(button, 360, top, 1095, 510);
        connect(button, &QPushButton::clicked, this, [this, r] { openRow(r); });
        // The number is the button's name; what the exercise is about is read with it.
        button->setAccessibleDescription(QStringLiteral("Opens exercise %1: %2 %3")
                                             .arg(QLatin1String(row.exercise), QString::fromUtf16(row.instruction),
                                                  QString::fromUtf16(row.description)));
        buttons[r] = button;

        QLabel* instruction;
        if (r == 5) {
            auto* clickable = new ClickableLabel(content);
            connect(clickable, &ClickableLabel::clicked, this, [this] { openRow(5); });
            clickable->setAccessibleDescription(QStringLiteral("Opens exercise 4"));
            instruction = clickable;
        } else {
            instruction = new QLabel(content);
        }
        instruction->setObjectName(QLatin1String(row.label));
        instruction->setTextFormat(Qt::PlainText);
        instruction->setText(QString::fromUtf16(row.instruction));
        instruction->setFont(uiFont(QStringLiteral("MS Serif"), 9.75, true));
        placeToMargin(instruction, 1560, top, 5985);
        instructions[r] = instruction;

        Label9[r] = makeLabel(content, QStringLiteral("Label9(%1)").arg(r), QString::fromUtf16(row.description),
                              uiFont(QStringLiteral("Times New Roman"), 11.25, false, true));
        placeToMargin(Label9[r], 1560, 1560 + 600 * r, 5985);
    }

    Command1 = new QPushButton(QStringLiteral("&End"), content);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(uiFont(QStringLiteral("MS Sans Serif"), 12, true));
    Command1->setAutoDefault(true);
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
        m.inform(QStringLiteral(u"Select the exercise you want to work with by clicking on its number. (All of "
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
    if (rows[row].variant >= 0)
        m.navigation().openWordDrill(rows[row].variant, this);
    else
        m.navigation().open(QLatin1String(rows[row].window), this);
}
