#include "shell/textpiece.h"

#include "ui/look.h"
#include "ui/twips.h"

#include <QLabel>

QLabel* makeTextPiece(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      Qt::Alignment alignment, const QColor& background, int left, int top, int width, int height)
{
    QLabel* label = makeLabel(parent, name, text, font, alignment | Qt::AlignTop);
    setBackground(label, background);
    setForeground(label, Qt::black);
    setSingleBorder(label);
    // Qt would indent the text by a letter's width from a bordered edge; two pixels at the sides and one at
    // the top keep every word inside its width and level with the one-pixel margin of the gaps.
    label->setIndent(0);
    label->setContentsMargins(2, 1, 2, 0);
    place(label, left, top, width, height);
    return label;
}
