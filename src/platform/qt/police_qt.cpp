// The font chooser with its effects. Qt's font dialog has no colour: it is
// embedded here as a widget beside a colour button of our own.
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/plateforme_qt.h"

namespace {

// Unpacks TCouleur's red, green and blue bytes for Qt.
QColor Qc(TCouleur c) { return QColor(Rouge(c), Vert(c), Bleu(c)); }

void PeintBouton(QPushButton* b, TCouleur c) {
  // The button's background shows the chosen colour; name() gives its "#rrggbb" text for the style
  // sheet.
  b->setStyleSheet(QStringLiteral("background-color: %1;").arg(Qc(c).name()));
}

}  // namespace

std::optional<TPoliceChoisie> TPlateformeQt::ChoisitPolice(const TPoliceChoisie& initiale) {
  QDialog d(parent_);
  d.setObjectName(QStringLiteral("ChoixPolice"));
  d.setWindowTitle(QStringLiteral("Police"));
  auto* l = new QVBoxLayout(&d);
  auto* polices = new QFontDialog(&d);
  polices->setObjectName(QStringLiteral("Polices"));
  // The font dialog is embedded as a child widget, so its own buttons are hidden and the outer
  // button box closes the dialog.
  polices->setOptions(QFontDialog::NoButtons);
  QFont f(QString::fromStdString(initiale.police.nom));
  // A size of zero or less falls back to 8 points, the default size in TPolice.
  f.setPointSizeF(initiale.police.taille > 0 ? initiale.police.taille : 8);
  f.setBold(initiale.police.gras);
  f.setItalic(initiale.police.italique);
  f.setUnderline(initiale.police.souligne);
  f.setStrikeOut(initiale.police.barre);
  polices->setCurrentFont(f);
  l->addWidget(polices);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(new QLabel(QStringLiteral("Couleur :"), &d));
  auto* couleur = new QPushButton(&d);
  couleur->setObjectName(QStringLiteral("CouleurPolice"));
  couleur->setFixedWidth(60);
  TCouleur choisie = initiale.couleur;
  PeintBouton(couleur, choisie);
  ligne->addWidget(couleur);
  ligne->addStretch();
  l->addLayout(ligne);
  // The lambda captures choisie and the button by reference; both live on until exec() returns
  // within this function. Cancelling the colour dialog keeps the previous colour.
  QObject::connect(couleur, &QPushButton::clicked, &d, [&] {
    const QColor c = QColorDialog::getColor(Qc(choisie), &d);
    if (!c.isValid()) return;
    choisie = RGB(c.red(), c.green(), c.blue());
    PeintBouton(couleur, choisie);
  });
  auto* boutons = new QDialogButtonBox(&d);
  boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  l->addWidget(boutons);
  // Annuler discards everything, including a colour already picked.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  // The embedded dialog's current selection is read only once OK has been pressed.
  const QFont r = polices->currentFont();
  TPoliceChoisie resultat;
  resultat.police.nom = r.family().toStdString();
  resultat.police.taille = r.pointSizeF();
  resultat.police.gras = r.bold();
  resultat.police.italique = r.italic();
  resultat.police.souligne = r.underline();
  resultat.police.barre = r.strikeOut();
  resultat.couleur = choisie;
  return resultat;
}
