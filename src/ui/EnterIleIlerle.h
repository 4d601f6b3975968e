#pragma once
#include <QObject>
#include <initializer_list>

class QWidget;

// Enter in the given controls moves the focus to the next control of the tab order, as
// Tab does, instead of pressing the dialog's default button: the program's forms are
// filled from the keyboard field by field.
void EnterIleIlerle(std::initializer_list<QWidget *> kontroller);
