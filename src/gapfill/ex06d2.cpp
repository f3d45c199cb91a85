#include "ex06d2.h"

#include "look.h"
#include "twips.h"

namespace {

FrameSettings settings()
{
    FrameSettings s;
    s.name = QStringLiteral("ex06d2");
    s.background = QColor(0xFF, 0xEE, 0xDD);
    s.headingName = QStringLiteral("Label2(0)");
    s.heading = QStringLiteral("2. Put in the right (plural) suffixes.");
    s.headingPlace = twipsRect(240, 720, 3855, 375);
    s.label4Place = twipsRect(4920, 120, 1935, 375);
    s.navNames = {QStringLiteral("Command5"),
                  QStringLiteral("Command6"),
                  QStringLiteral("Command9"),
                  QStringLiteral("Command7"),
                  QStringLiteral("Command8"),
                  QStringLiteral("Command11"),
                  QStringLiteral("Command12"),
                  QStringLiteral("Command13")};
    s.own = 2;
    s.charName = QStringLiteral("Command10");
    s.charPlace = twipsRect(240, 4920, 975, 495);
    s.helpName = QStringLiteral("Label3");
    s.helpLeadingBlank = true;
    s.helpColor = QColor(0x80, 0x80, 0x80);
    s.helpFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    s.nextPlace = twipsRect(3720, 4800, 1095, 495);
    s.howTo = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then click the \"Next\" button or press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 2");
    return s;
}

} // namespace

ex06d2::ex06d2(Module1& module) : ExerciseWindow(module, settings())
{
    finishLayout();
}
