// The images of the toolbar buttons, drawn rather than read from files.
#pragma once

#include <QIcon>

QIcon IconeBarreDOutils(int index);
