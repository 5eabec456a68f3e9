// A dialog taller than a small screen: its frames sit in a scroll area that
// takes the height the screen's working area leaves, and its row of buttons
// stays below them, always in view.
#pragma once

class QDialog;
class QScrollArea;
class QWidget;

// The scroll area and the row of buttons, in this order, in the dialog's
// vertical layout; contenu becomes the scroll area's widget.
QScrollArea* CreeZoneDefilante(QDialog& dialogue, QWidget* contenu, QWidget* boutons);

// The dialog sized to what its visible frames need, scrolling when the
// screen is too short for them, and kept inside the screen.
void AjusteZoneDefilante(QDialog& dialogue, QScrollArea& zone, QWidget& boutons);
