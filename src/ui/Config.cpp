#include "ui/Config.h"

#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "model/modele.h"

namespace {

constexpr double kTwipsParPouce = 1440;
constexpr double kTwipsParPoint = 20;
constexpr int kMargeTexte = 45;  // twips between a box's border and its text
constexpr int kEpaisseurTrait = 15;
// Below this size a printed text is hard to read: a longer text wraps
// instead of shrinking further.
constexpr double kPlusPetitePolice = 7;

QColor Couleur(TCouleur c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont Police(double points) {
  QFont f;
  // The form's font is rarely installed; the fonts that replace it best
  // come first, before whatever sans serif the system offers.
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                 QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  // The painter counts in twips: a point is twenty of them.
  f.setPixelSize(static_cast<int>(points * kTwipsParPoint + 0.5));
  return f;
}

bool EstCoupure(QChar c) { return c == u'/' || c == u'\\' || c == u' '; }

// The lines of a text that does not fit its room: each as long as the room
// allows, broken after a space or a path separator where there is one.
QStringList Coupe(const QString& texte, const QFontMetrics& mesure, int utile) {
  QStringList lignes;
  QString reste = texte;
  while (reste.size() > 1 && mesure.horizontalAdvance(reste) > utile) {
    qsizetype n = 1;
    while (n < reste.size() && mesure.horizontalAdvance(reste.left(n + 1)) <= utile) ++n;
    qsizetype coupe = n;
    for (qsizetype i = n; i > 1; --i)
      if (EstCoupure(reste[i - 1])) {
        coupe = i;
        break;
      }
    lignes << reste.left(coupe).trimmed();
    reste = reste.mid(coupe);
    if (reste.startsWith(u' ')) reste = reste.trimmed();
  }
  lignes << reste;
  return lignes;
}

struct TBoitePlacee {
  const TBoiteConfiguration* boite;
  QRect rect;
  QFont police;
  QString texte;  // its lines joined by line breaks
};

struct TMiseEnPage {
  int largeur = 0, hauteur = 0;
  QRect cadre;
  std::vector<TBoitePlacee> boites;
};

// Places every box so that its text is whole and readable: a text too long
// for its room is first made smaller, down to a readable size, then
// wrapped; a box that wraps grows downwards and the rows under it move
// down as much.
TMiseEnPage MetEnPage(const TPanneauConfiguration& panneau) {
  TMiseEnPage page;
  const QRect cadre(panneau.CadreGauche, panneau.CadreHaut, panneau.CadreLargeur, panneau.CadreHauteur);
  std::map<int, int> surplusParRangee;  // twips each row's boxes grew by, keyed by the row's top
  for (const TBoiteConfiguration& b : panneau.Boites) {
    const QString texte = QString::fromStdString(b.Texte);
    // The room a text has: its box, or for a caption the space up to the
    // next box of its row, or the frame's edge. A box that starts lower
    // than the caption's middle lies on the line below, not beside it.
    int place = b.Largeur > 0 ? b.Largeur : cadre.width() - kMargeTexte - b.Gauche;
    if (b.Largeur <= 0)
      for (const TBoiteConfiguration& autre : panneau.Boites)
        if (&autre != &b && autre.Gauche > b.Gauche && std::abs(autre.Haut - b.Haut) < b.Hauteur / 2)
          place = std::min(place, autre.Gauche - b.Gauche);
    const int utile = std::max(1, place - 2 * kMargeTexte);
    QFont police = Police(b.TaillePolice);
    const int plusPetite = Police(std::min(b.TaillePolice, kPlusPetitePolice)).pixelSize();
    const int naturelle = QFontMetrics(police).horizontalAdvance(texte);
    if (naturelle > utile) {
      police.setPixelSize(std::max(plusPetite, police.pixelSize() * utile / naturelle));
      while (police.pixelSize() > plusPetite && QFontMetrics(police).horizontalAdvance(texte) > utile)
        police.setPixelSize(police.pixelSize() - 1);
    }
    const QFontMetrics mesure(police);
    const QStringList lignes = Coupe(texte, mesure, utile);
    int largeur = b.Largeur;
    if (largeur <= 0) {
      int plusLongue = 0;
      for (const QString& l : lignes) plusLongue = std::max(plusLongue, mesure.horizontalAdvance(l));
      largeur = std::min(place, plusLongue + 2 * kMargeTexte);
    }
    const int hauteur = lignes.size() > 1
                            ? std::max(b.Hauteur, static_cast<int>(lignes.size()) * mesure.lineSpacing() + 2 * kMargeTexte)
                            : b.Hauteur;
    int& surplus = surplusParRangee[b.Haut];
    surplus = std::max(surplus, hauteur - b.Hauteur);
    page.boites.push_back({&b, QRect(cadre.left() + b.Gauche, cadre.top() + b.Haut, largeur, hauteur), police,
                           lignes.join(u'\n')});
  }
  // Each row moves down by what the rows above it grew.
  for (TBoitePlacee& p : page.boites) {
    int decalage = 0;
    for (const auto& [haut, surplus] : surplusParRangee)
      if (haut < p.boite->Haut) decalage += surplus;
    p.rect.translate(0, decalage);
  }
  int total = 0;
  for (const auto& rangee : surplusParRangee) total += rangee.second;
  page.cadre = cadre.adjusted(0, 0, 0, total);
  page.largeur = panneau.Largeur;
  page.hauteur = panneau.Hauteur + total;
  return page;
}

}  // namespace

QSize TailleImpressionConfiguration(const TPanneauConfiguration& panneau) {
  const TMiseEnPage page = MetEnPage(panneau);
  return QSize(page.largeur, page.hauteur);
}

void DessinePanneauConfiguration(QPainter& p, const TPanneauConfiguration& panneau) {
  const TMiseEnPage page = MetEnPage(panneau);
  p.save();
  // The window-background colour of the system, white.
  p.fillRect(QRect(0, 0, page.largeur, page.hauteur), Qt::white);
  const QRect& cadre = page.cadre;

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

  for (const TBoitePlacee& placee : page.boites) {
    const TBoiteConfiguration& b = *placee.boite;
    p.setFont(placee.police);
    if (b.Valeur) {
      p.fillRect(placee.rect, Qt::white);
      p.setPen(QPen(Qt::black, kEpaisseurTrait));
      p.drawRect(placee.rect);
    }
    p.setPen(Couleur(b.Couleur));
    const int alignement = (b.AligneADroite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    p.drawText(placee.rect.adjusted(kMargeTexte, 0, -kMargeTexte, 0), alignement, placee.texte);
  }
  p.restore();
}

TConfig::TConfig(TModele& m, QWidget* parent) : QWidget(parent, Qt::Window), m_(m) {
  setObjectName(QStringLiteral("Config"));
  const TPanneauConfiguration& p = m_.ConfigurationGraphe.Config;
  setWindowTitle(QString::fromStdString(p.Caption));
  setFixedSize(static_cast<int>(p.Largeur * logicalDpiX() / kTwipsParPouce),
               static_cast<int>(p.Hauteur * logicalDpiY() / kTwipsParPouce));
}

TConfig::~TConfig() = default;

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
  // The form at its own size, from the page's top left corner; made
  // smaller only when long texts have made it taller than the page.
  const QSize taille = TailleImpressionConfiguration(m_.ConfigurationGraphe.Config);
  const QRectF pageUtile = imprimante.pageRect(QPrinter::DevicePixel);
  double echelle = imprimante.resolution() / kTwipsParPouce;
  echelle = std::min({echelle, pageUtile.width() / taille.width(), pageUtile.height() / taille.height()});
  p.scale(echelle, echelle);
  DessinePanneauConfiguration(p, m_.ConfigurationGraphe.Config);
  p.end();
  return true;
}
