#pragma once

#include "exercisewindow.h"

class EntryBox;

// Exercise 4: whole sentences put into the plural.
class ex06d4 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit ex06d4(Module1& module);

    EntryBox* Text2;   // the learner's sentence
};
