#include "ex06d1.h"

#include "entrybox.h"
#include "look.h"
#include "module1.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

FrameSettings settings()
{
    FrameSettings s;
    s.name = QStringLiteral("ex06d1");
    s.background = QColor(0xCE, 0xDD, 0xDD);
    s.headingName = QStringLiteral("Label2");
    s.heading = QStringLiteral("1/a.  Put in the correct plural suffixes:");
    s.headingPlace = twipsRect(120, 720, 4335, 375);
    s.label4Place = twipsRect(4680, 120, 2055, 375);
    s.navNames = {QStringLiteral("Command10"), QStringLiteral("Command5"), QStringLiteral("Command13"),
                  QStringLiteral("Command6"),  QStringLiteral("Command7"), QStringLiteral("Command15"),
                  QStringLiteral("Command8"),  QStringLiteral("Command14")};
    s.own = -1;
    s.charName = QStringLiteral("Command11");
    s.charPlace = twipsRect(240, 4800, 735, 495);
    s.helpName = QStringLiteral("Label6");
    s.helpLeadingBlank = true;
    s.helpColor = QColor(0x00, 0x00, 0xFF);
    s.helpFont = uiFont(QStringLiteral("MS Sans Serif"), 12, true);
    s.charFocus = FrameSettings::CharFocus::OnShow;
    s.nextPlace = twipsRect(3600, 4560, 1215, 495);
    s.closeFocusesEnd = true;
    s.howTo = QStringLiteral(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
    return s;
}

const std::array<QString, 4> suffixes{QStringLiteral(" 1/a."), QStringLiteral(" 1/b."), QStringLiteral(" 3/a."),
                                      QStringLiteral(" 3/b.")};

} // namespace

ex06d1::ex06d1(Module1& module) : ExerciseWindow(module, settings())
{
    const QFont boxFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);

    Label3 = makeLabel(content(), QStringLiteral("Label3"), QString(), uiFont(QStringLiteral("MS Sans Serif"), 13.5, true),
                       Qt::AlignCenter);
    setBackground(Label3, QColor(0xCC, 0x99, 0x66));
    setForeground(Label3, Qt::white);
    setSingleBorder(Label3);
    place(Label3, 840, 3840, 1815, 495);
    Label3->hide();

    Text1 = new EntryBox(content());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(boxFont);
    Text1->setSmall();
    Text1->setAlignment(Qt::AlignRight);
    Text1->setCaretToEndOnFocus(true);
    place(Text1, 3120, 3840, 2055, 495);
    useNext(Text1);

    Text2 = new EntryBox(content());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(boxFont);
    Text2->setSmall();
    Text2->setColors(Qt::white, Qt::black);
    place(Text2, 5160, 3840, 735, 495);
    useNext(Text2);
    setCharFocusTarget(Text2);

    finishLayout();
}

void ex06d1::loadExercise()
{
    navButtons[variantButtons[module().drill]]->setEnabled(false);
}

QString ex06d1::captionSuffix() const
{
    return suffixes[module().drill];
}

void ex06d1::openedAs(int variant)
{
    static const std::array<QString, 4> headings{
        QStringLiteral("1/a. Put in the correct plural suffixes:"), QStringLiteral("1/b. Put in the correct plural suffixes:"),
        QStringLiteral("3/a. Put in the correct suffixes:"), QStringLiteral("3/b. Put in the correct suffixes:")};
    navButtons[variantButtons[variant]]->setEnabled(false);
    Label2->setText(headings[variant]);
    showBadge(variant);
}

void ex06d1::switchVariant(int variant)
{
    static const std::array<QString, 4> headings{
        QStringLiteral("1/a. Put in the correct plural suffixes:"), QStringLiteral("1/b. Put in the correct plural suffixes:"),
        QStringLiteral("3/a. Put in the correct  suffixes:"), QStringLiteral("3/b. Put in the correct suffixes:")};
    fals();
    if (variant < 2)
        Label3->hide();
    module().drill = variant;
    Change();
    showBadge(variant);
    Label2->setText(headings[variant]);
    navButtons[variantButtons[variant]]->setEnabled(false);
}

void ex06d1::fals()
{
    for (int index : variantButtons)
        navButtons[index]->setEnabled(true);
}

void ex06d1::Change()
{
    Module1& m = module();
    m.texts();
    m.title += captionSuffix();
    navButtons[variantButtons[m.drill]]->setEnabled(false);
    setWindowTitle(m.title);
}

void ex06d1::showBadge(int variant)
{
    if (variant < 2)
        return;
    Label3->setText(variant == 2 ? QStringLiteral(u"-ból/-ből") : QStringLiteral(u"-ról/-ről"));
    Label3->show();
}
