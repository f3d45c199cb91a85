#include "ex06d4.h"

#include "entrybox.h"
#include "look.h"
#include "twips.h"

namespace {

FrameSettings settings()
{
    FrameSettings s;
    s.name = QStringLiteral("ex06d4");
    s.background = QColor(0xE0, 0xE0, 0xE0);
    s.headingName = QStringLiteral("Label2");
    s.heading = QStringLiteral("4.  Put the sentences into the plural.");
    s.headingPlace = twipsRect(120, 720, 4935, 375);
    s.label4Place = twipsRect(4920, 120, 1935, 375);
    s.navNames = {QStringLiteral("Command10"), QStringLiteral("Command5"), QStringLiteral("Command13"),
                  QStringLiteral("Command6"),  QStringLiteral("Command7"), QStringLiteral("Command12"),
                  QStringLiteral("Command8"),  QStringLiteral("Command14")};
    s.own = 5;
    s.charName = QStringLiteral("Command11");
    s.charPlace = twipsRect(240, 4800, 975, 495);
    s.charHidden = true;
    s.helpName = QStringLiteral("Label6");
    s.helpColor = QColor(0x80, 0x80, 0x80);
    s.helpFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    s.charFocus = FrameSettings::CharFocus::Always;
    s.nextPlace = twipsRect(3120, 4800, 1215, 495);
    s.closeFocusesEnd = true;
    s.howTo = QStringLiteral(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 4.");
    return s;
}

} // namespace

ex06d4::ex06d4(Module1& module) : ExerciseWindow(module, settings())
{
    Text2 = new EntryBox(content());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(uiFont(QStringLiteral("MS Serif"), 13.5, true));
    Text2->setSmall();
    Text2->setAlignment(Qt::AlignHCenter);
    Text2->setColors(Qt::white, Qt::black);
    Text2->setCaretToEndOnFocus(true);
    place(Text2, 240, 4200, 6255, 495);
    useNext(Text2);
    setCharFocusTarget(Text2);

    finishLayout();
}
