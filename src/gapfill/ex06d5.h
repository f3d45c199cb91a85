#pragma once

#include "exercisewindow.h"

// Exercise 5: personal verb forms and endings.
class ex06d5 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit ex06d5(Module1& module);
};
