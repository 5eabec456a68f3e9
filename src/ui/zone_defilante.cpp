/*
 * Puts a dialog's frames in a scroll area that scrolls only vertically, above a fixed row of
 * buttons, then sizes the dialog to fit its visible frames. CreeZoneDefilante has to run first,
 * since the sizing reads the layout it builds. AjusteZoneDefilante measures afresh each time, so
 * it can run again after frames are shown or hidden.
 */
#include "ui/zone_defilante.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dans_ecran.h"

QScrollArea* CreeZoneDefilante(QDialog& dialogue, QWidget* contenu, QWidget* boutons) {
  auto* principal = new QVBoxLayout(&dialogue);
  auto* zone = new QScrollArea(&dialogue);
  zone->setObjectName(QStringLiteral("ZoneCadres"));
  zone->setFrameShape(QFrame::NoFrame);
  zone->setWidgetResizable(true);
  zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  principal->addWidget(zone);
  principal->addWidget(boutons);
  zone->setWidget(contenu);
  return zone;
}

void AjusteZoneDefilante(QDialog& dialogue, QScrollArea& zone, QWidget& boutons) {
  QWidget* contenu = zone.widget();
  // Without a content widget or layouts there is nothing to measure, and the dialog keeps its
  // size.
  if (!contenu || !contenu->layout() || !dialogue.layout()) return;
  // The size the visible frames need, taken afresh: hidden frames leave it.
  // The frames' cached sizes are refreshed at once rather than by the
  // event loop, which would come after this.
  for (QWidget* w : contenu->findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : contenu->findChildren<QLayout*>()) l->invalidate();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  contenu->layout()->activate();
  const QSize cadres = contenu->layout()->sizeHint();
  QLayout* principal = dialogue.layout();
  const QMargins marges = principal->contentsMargins();
  // The height that stays outside the scroll area: the layout's top and bottom margins, the single
  // gap between the area and the buttons, and the row of buttons.
  const int fixe = marges.top() + marges.bottom() + principal->spacing() + boutons.sizeHint().height();
  const QScreen* ecran = dialogue.screen();
  // With no screen, the bound is 16384 pixels each way, which in practice means no scrolling.
  const QRect zoneEcran = ecran ? ecran->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
  // Title bar and borders, known once the window has been shown.
  const bool visible = dialogue.isVisible();
  const int bordHauteur = visible ? dialogue.frameGeometry().height() - dialogue.height() : 0;
  const int bordLargeur = visible ? dialogue.frameGeometry().width() - dialogue.width() : 0;
  int hauteurCadres = cadres.height();
  const bool defile = hauteurCadres + fixe + bordHauteur > zoneEcran.height();
  // Example: a 700-pixel working area with 30 pixels of borders and 50 fixed leaves 700 - 30 - 50
  // = 620 for frames that need 900. The floor of 60 keeps some frames in view on a tiny screen.
  if (defile) hauteurCadres = std::max(60, zoneEcran.height() - bordHauteur - fixe);
  // Only a scrolling area has a bar. Its width is added to the width so that the bar does not
  // cover the frames.
  const int barre = defile ? zone.verticalScrollBar()->sizeHint().width() : 0;
  const int largeur =
      std::min(std::max(cadres.width() + barre, boutons.sizeHint().width()) + marges.left() + marges.right(),
               zoneEcran.width() - bordLargeur);
  zone.setVerticalScrollBarPolicy(defile ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  zone.setFixedHeight(hauteurCadres);
  principal->activate();
  dialogue.resize(largeur, hauteurCadres + fixe);
  if (visible) GardeDansLEcran(&dialogue);
}
