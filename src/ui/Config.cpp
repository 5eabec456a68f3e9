#include "ui/Config.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>

#include "model/modele.h"

namespace {

constexpr double kTwipsParPouce = 1440;
constexpr double kTwipsParPoint = 20;
constexpr int kMargeTexte = 45;  // twips between a box's border and its text
constexpr int kEpaisseurTrait = 15;

QColor Couleur(TCouleur c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont Police(double points) {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  // The painter counts in twips: a point is twenty of them.
  f.setPixelSize(static_cast<int>(points * kTwipsParPoint + 0.5));
  return f;
}

}  // namespace

void DessinePanneauConfiguration(QPainter& p, const TPanneauConfiguration& panneau) {
  p.save();
  // The window-background colour of the system, white.
  p.fillRect(QRect(0, 0, panneau.Largeur, panneau.Hauteur), Qt::white);
  const QRect cadre(panneau.CadreGauche, panneau.CadreHaut, panneau.CadreLargeur, panneau.CadreHauteur);
  p.fillRect(cadre, Qt::white);

  // The frame's title sits on its top border.
  p.setFont(Police(panneau.TailleTitre));
  const QFontMetrics mesureTitre(p.font());
  const int hauteurTitre = mesureTitre.height();
  p.setPen(QPen(Qt::gray, kEpaisseurTrait));
  p.drawRect(cadre.adjusted(0, hauteurTitre / 2, 0, 0));
  const QRect titre(cadre.left() + 120, cadre.top(),
                    mesureTitre.horizontalAdvance(QString::fromStdString(panneau.Titre)) + 60, hauteurTitre);
  p.fillRect(titre, Qt::white);
  p.setPen(Couleur(panneau.CouleurTitre));
  p.drawText(titre, Qt::AlignCenter, QString::fromStdString(panneau.Titre));

  for (const TBoiteConfiguration& b : panneau.Boites) {
    const QString texte = QString::fromStdString(b.Texte);
    // The room a text has: its box, or for a caption the space up to the
    // next box of its row, or the frame's edge.
    int place = b.Largeur > 0 ? b.Largeur : cadre.width() - kMargeTexte - b.Gauche;
    if (b.Largeur <= 0)
      for (const TBoiteConfiguration& autre : panneau.Boites)
        if (&autre != &b && autre.Gauche > b.Gauche && std::abs(autre.Haut - b.Haut) < b.Hauteur)
          place = std::min(place, autre.Gauche - b.Gauche);
    // The font the form names may be missing and replaced by a wider one:
    // the text is made smaller rather than cut or laid over its neighbour.
    QFont police = Police(b.TaillePolice);
    const int utile = place - 2 * kMargeTexte;
    const int naturelle = QFontMetrics(police).horizontalAdvance(texte);
    if (naturelle > utile && utile > 0) {
      police.setPixelSize(std::max(1, police.pixelSize() * utile / naturelle));
      while (police.pixelSize() > 1 && QFontMetrics(police).horizontalAdvance(texte) > utile)
        police.setPixelSize(police.pixelSize() - 1);
    }
    p.setFont(police);
    const int largeur = b.Largeur > 0 ? b.Largeur : std::min(place, QFontMetrics(police).horizontalAdvance(texte) + 2 * kMargeTexte);
    const QRect boite(cadre.left() + b.Gauche, cadre.top() + b.Haut, largeur, b.Hauteur);
    if (b.Valeur) {
      p.fillRect(boite, Qt::white);
      p.setPen(QPen(Qt::black, kEpaisseurTrait));
      p.drawRect(boite);
    }
    p.setPen(Couleur(b.Couleur));
    const int alignement = (b.AligneADroite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    p.drawText(boite.adjusted(kMargeTexte, 0, -kMargeTexte, 0), alignement, texte);
  }
  p.restore();
}

TConfig::TConfig(TModele& m, QWidget* parent) : QWidget(parent, Qt::Window), m_(m) {
  setObjectName(QStringLiteral("Config"));
  const TPanneauConfiguration& p = m_.ConfigurationGraphe.Config;
  setWindowTitle(QString::fromStdString(p.Caption));
  setFixedSize(static_cast<int>(p.Largeur * logicalDpiX() / kTwipsParPouce),
               static_cast<int>(p.Hauteur * logicalDpiY() / kTwipsParPouce));
  m_.ConfigurationGraphe.Observateur = [this] { update(); };
}

TConfig::~TConfig() { m_.ConfigurationGraphe.Observateur = nullptr; }

void TConfig::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.scale(logicalDpiX() / kTwipsParPouce, logicalDpiY() / kTwipsParPouce);
  DessinePanneauConfiguration(p, m_.ConfigurationGraphe.Config);
}

bool TConfig::Imprime(const std::function<bool(QPrinter&)>& choisitImprimante) {
  QPrinter imprimante(QPrinter::HighResolution);
  imprimante.setDocName(QStringLiteral("Configuration du graphe"));
  if (!choisitImprimante || !choisitImprimante(imprimante)) return false;
  QPainter p;
  if (!p.begin(&imprimante)) {
    m_.Plateforme.MsgBox("Impossible d'imprimer la configuration du graphe :\raucune imprimante n'a accepté la page.",
                         TBoutons::OK, TIcone::Exclamation, "Imprimer Configuration");
    return false;
  }
  // The form at its own size, from the page's top left corner.
  p.scale(imprimante.resolution() / kTwipsParPouce, imprimante.resolution() / kTwipsParPouce);
  DessinePanneauConfiguration(p, m_.ConfigurationGraphe.Config);
  p.end();
  return true;
}
