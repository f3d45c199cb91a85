#include "shell/hatter.h"

#include "ui/look.h"

hatter::hatter(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("hatter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(u"   L U M B Ó  !"));
    setBackground(this, QColor(0xE0, 0xE0, 0xE0));
}
