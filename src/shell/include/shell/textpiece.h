#pragma once

#include <QColor>
#include <QString>

class QFont;
class QLabel;
class QWidget;

// A piece of an exercise text between the gaps: a label with a single border, black text on the given
// background, its words two pixels from the border and on the same line as the text in the gaps.
// Placed at left, top with width x height in twips.
QLabel* makeTextPiece(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      Qt::Alignment alignment, const QColor& background, int left, int top, int width, int height);
