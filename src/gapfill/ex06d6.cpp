#include "ex06d6.h"

#include "entrybox.h"
#include "look.h"
#include "module1.h"
#include "twips.h"

#include <QComboBox>
#include <QPushButton>

namespace {

FrameSettings settings()
{
    FrameSettings s = gapFillFrame();
    s.name = QStringLiteral("ex06d6");
    s.heading = QStringLiteral("6. Put in the right suffixes.");
    s.headingPlace = twipsRect(240, 840, 3735, 375);
    s.navNames = {QStringLiteral("Command5"),
                  QStringLiteral("Command6"),
                  QStringLiteral("Command7"),
                  QStringLiteral("Command8"),
                  QStringLiteral("Command11"),
                  QStringLiteral("Command12"),
                  QStringLiteral("Command13"),
                  QStringLiteral("Command14")};
    s.own = 7;
    s.howTo = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 6.");
    return s;
}

const QColor green(0x00, 0xFF, 0x00);

GapFillSettings drillSettings()
{
    GapFillSettings g = verbGapSettings(10);
    return g;
}

// The fixed text: the box's number, its text as designed (the Karin version), its place.
struct Box
{
    int number;
    const char16_t* text;
    int left;
    int top;
    int width;
};

const Box boxes[] = {
    {0, u"Karin", 360, 1200, 855},
    {1, u"német lány", 1200, 1200, 1815},
    {2, u".  Ő nem diák", 4320, 1200, 2295},
    {3, u", hanem", 7800, 1200, 1215},
    {4, u"újságíró", 360, 1920, 1455},
    {5, u"egy lapnál. Budapesten", 1800, 1920, 3855},
    {6, u", és egy kis", 6840, 1920, 1935},
    {7, u"lakást", 360, 2640, 975},
    {8, u". Délután otthon", 2640, 2640, 2295},
    {9, u":", 6480, 2640, 375},
    {10, u",", 8280, 2640, 375},
    {11, u",", 2040, 3360, 375},
    {12, u". Nem", 3720, 3360, 975},
    {13, u"étterembe, otthon", 5880, 3360, 2535},
    {14, u".", 2040, 4080, 375},
};

// The gaps: number, place.
struct GapPlace
{
    int left;
    int top;
    int width;
};

const GapPlace gapPlaces[10] = {
    {3000, 1200, 1335}, {6600, 1200, 1215}, {5640, 1920, 1215}, {1320, 2640, 1335}, {4920, 2640, 1575},
    {6840, 2640, 1455}, {360, 3360, 1695},  {2400, 3360, 1335}, {4680, 3360, 1215}, {360, 4080, 1695},
};

// What choosing a person writes into Text2(0), Text2(2), Text2(1) and Text2(4).
struct Person
{
    const char16_t* entry;
    const char16_t* pronoun;
    const char16_t* negation;
    const char16_t* nationality;
    const char16_t* occupation;
};

const Person persons[6] = {
    {u"Karin", u"Karin", u".  Ő nem diák", u"német lány", u"újságíró"},
    {u"én", u"(Én)", u".  Én nem diák", u"német lány", u"újságíró"},
    {u"te", u"(Te)", u".  Te nem diák", u"német lány", u"újságíró"},
    {u"mi", u"(Mi)", u".  Mi nem diákok", u"német lányok", u"újságírók"},
    {u"ti", u"(Ti)", u".  Ti nem diákok", u"német lányok", u"újságírók"},
    {u"ők", u"Ők", u".  Ők nem diákok", u"német lányok", u"újságírók"},
};

// The third person singular, Karin's forms: "to be" is left out, and they are the base forms that Start
// writes into gaps 2 to 9.
const std::array<QString, 10> baseForms{QString(),
                                        QString(),
                                        QStringLiteral("lakik"),
                                        QStringLiteral(u"bérel"),
                                        QStringLiteral("dolgozik"),
                                        QStringLiteral("mos"),
                                        QStringLiteral("mosogat"),
                                        QStringLiteral(u"főz"),
                                        QStringLiteral(u"jár"),
                                        QStringLiteral(u"vacsorázik")};

} // namespace

ex06d6::ex06d6(Module1& module) : GapFillWindow(module, settings(), drillSettings())
{
    for (int i = 0; i < 10; ++i) {
        placeGap(i, gapPlaces[i].left, gapPlaces[i].top, gapPlaces[i].width);
        Text1[i]->setAlignment(Qt::AlignHCenter);
        setLook(Text1[i], gapSettings().afterRestart);
    }

    // The fixed text can be typed into, but nothing reads it; Enter in it presses Next like in a gap.
    const QFont textFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    for (const Box& b : boxes) {
        auto* box = new EntryBox(content());
        box->setObjectName(QStringLiteral("Text2(%1)").arg(b.number));
        box->setFont(textFont);
        box->setSmall();
        box->setAlignment(Qt::AlignHCenter);
        box->setAccentKeys(false);
        box->setFitsText(true);
        box->setText(QString::fromUtf16(b.text));
        useNext(box);
        place(box, b.left, b.top, b.width, 435);
        box->setAccessibleName(QStringLiteral("Text %1 of 15").arg(b.number + 1));
        Text2[b.number] = box;
    }
    setBackground(Text2[0], green);

    Karin = new QComboBox(content());
    Karin->setObjectName(QStringLiteral("Karin"));
    Karin->setEditable(false);
    Karin->setFont(uiFont(QStringLiteral("MS Sans Serif"), 12, true));
    setBackground(Karin, green);
    place(Karin, 4680, 600, 1455, 420);
    Karin->setAccessibleName(QStringLiteral("Person"));
    Karin->setAccessibleDescription(QStringLiteral("The person the text is told in"));
    // The person above the text first, then the gaps by number, then the fixed text by number.
    QList<QWidget*> chain{Karin};
    chain << gapChain();
    for (EntryBox* box : Text2)
        chain << box;
    setTabChain(chain << Command2 << charButton);
    connect(Karin, &QComboBox::activated, this, [this](int index) { choose(Karin->itemText(index)); });

    finishLayout();
}

void ex06d6::loadExercise()
{
    for (const Person& p : persons)
        Karin->addItem(QString::fromUtf16(p.entry));
    Karin->setCurrentIndex(0);
    fitText(Karin);
    person = 0;
    ige3lista();
}

void ex06d6::choose(const QString& entry)
{
    for (int i = 0; i < 6; ++i) {
        const Person& p = persons[i];
        if (entry != QString::fromUtf16(p.entry))
            continue;
        Text2[0]->setText(QString::fromUtf16(p.pronoun));
        Text2[2]->setText(QString::fromUtf16(p.negation));
        Text2[1]->setText(QString::fromUtf16(p.nationality));
        Text2[4]->setText(QString::fromUtf16(p.occupation));
        person = i;
        switch (i) {
        case 0: ige3lista(); break;
        case 1: ige1lista(); break;
        case 2: ige2lista(); break;
        case 3: ige11lista(); break;
        case 4: ige22lista(); break;
        case 5: ige33lista(); break;
        }
        return;
    }
}

QString ex06d6::expectedAnswer(int gap) const
{
    // Read when judging or showing the solution, so that it follows the person chosen at that moment.
    return banks[person][gap];
}

void ex06d6::startPreparation()
{
    // The base forms, whatever person is chosen; also into accepted gaps, which stay locked and counted.
    for (int i = 2; i < 10; ++i)
        Text1[i]->setText(baseForms[i]);
}

QString ex06d6::solutionText(int gap) const
{
    return module().msgSolution + expectedAnswer(gap);
}

void ex06d6::ige3lista()
{
    banks[0] = baseForms;
}

void ex06d6::ige1lista()
{
    banks[1] = {QStringLiteral("vagyok"),    QStringLiteral("vagyok"),   QStringLiteral("lakom"),
                QStringLiteral(u"bérelek"),  QStringLiteral("dolgozom"), QStringLiteral("mosok"),
                QStringLiteral("mosogatok"), QStringLiteral(u"főzök"),   QStringLiteral(u"járok"),
                QStringLiteral(u"vacsorázom")};
}

void ex06d6::ige2lista()
{
    banks[2] = {QStringLiteral("vagy"),      QStringLiteral("vagy"),     QStringLiteral("laksz"),
                QStringLiteral(u"bérelsz"),  QStringLiteral("dolgozol"), QStringLiteral("mosol"),
                QStringLiteral("mosogatsz"), QStringLiteral(u"főzöl"),   QStringLiteral(u"jársz"),
                QStringLiteral(u"vacsorázol")};
}

void ex06d6::ige11lista()
{
    banks[3] = {QStringLiteral("vagyunk"),    QStringLiteral("vagyunk"),   QStringLiteral("lakunk"),
                QStringLiteral(u"bérelünk"),  QStringLiteral("dolgozunk"), QStringLiteral("mosunk"),
                QStringLiteral("mosogatunk"), QStringLiteral(u"főzünk"),   QStringLiteral(u"járunk"),
                QStringLiteral(u"vacsorázunk")};
}

void ex06d6::ige22lista()
{
    banks[4] = {QStringLiteral("vagytok"),    QStringLiteral("vagytok"),   QStringLiteral("laktok"),
                QStringLiteral(u"béreltek"),  QStringLiteral("dolgoztok"), QStringLiteral("mostok"),
                QStringLiteral("mosogattok"), QStringLiteral(u"főztök"),   QStringLiteral(u"jártok"),
                QStringLiteral(u"vacsoráztok")};
}

void ex06d6::ige33lista()
{
    banks[5] = {QString(),                    QString(),                   QStringLiteral("laknak"),
                QStringLiteral(u"bérelnek"),  QStringLiteral("dolgoznak"), QStringLiteral("mosnak"),
                QStringLiteral("mosogatnak"), QStringLiteral(u"főznek"),   QStringLiteral(u"járnak"),
                QStringLiteral(u"vacsoráznak")};
}
