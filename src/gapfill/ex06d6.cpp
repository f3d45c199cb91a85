#include "ex06d6.h"

#include "look.h"
#include "twips.h"

namespace {

FrameSettings settings()
{
    FrameSettings s;
    s.name = QStringLiteral("ex06d6");
    s.background = QColor(0xE0, 0xE0, 0xE0);
    s.headingName = QStringLiteral("Label2(0)");
    s.heading = QStringLiteral("6. Put in the right suffixes.");
    s.headingPlace = twipsRect(240, 840, 3735, 375);
    s.label4Place = twipsRect(4920, 120, 1935, 375);
    s.navNames = {QStringLiteral("Command5"),
                  QStringLiteral("Command6"),
                  QStringLiteral("Command7"),
                  QStringLiteral("Command8"),
                  QStringLiteral("Command11"),
                  QStringLiteral("Command12"),
                  QStringLiteral("Command13"),
                  QStringLiteral("Command14")};
    s.own = 7;
    s.charName = QStringLiteral("Command10");
    s.charPlace = twipsRect(240, 4920, 735, 495);
    s.helpName = QStringLiteral("Label3");
    s.helpLeadingBlank = false;
    s.helpColor = QColor(0x80, 0x80, 0x80);
    s.helpFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    s.nextPlace = twipsRect(3720, 4800, 1095, 495);
    s.howTo = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 6.");
    return s;
}

} // namespace

ex06d6::ex06d6(Module1& module) : ExerciseWindow(module, settings())
{
    finishLayout();
}
