#include "timetables/lignes_horaires_noeuds.h"

#include "model/modele.h"
#include "platform/texte.h"
#include "timetables/index_horaires.h"
#include "timetables/index_trains.h"
#include "timetables/lignes_horaires.h"

namespace {

std::string Nom(const TModele& m, int32_t i, std::size_t n) {
  if (i < 1 || i > m.NbNoeuds) return std::string(n, ' ');
  return TexteFixe(m.Noeuds[static_cast<std::size_t>(i)].Nom, n);
}

// The last arc, in index order, of i's train and mode that brings it to
// i's origin (departures) or takes it on from i's destination (arrivals),
// other than straight back; 0 when none. A record without a train number
// is a train of its own.
int32_t ArcVoisin(const TModele& m, int32_t i, bool depart, const TIndexTrains* index) {
  const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
  const int32_t train = NumeroTrain(a);
  if (train == 0) return 0;
  const auto voisin = [&](int32_t j) {
    const TArc& b = m.Arcs[static_cast<std::size_t>(j)];
    if (b.Mode != a.Mode) return false;
    return depart ? b.IndiceVers == a.IndiceDe && b.IndiceDe != a.IndiceVers
                  : b.IndiceDe == a.IndiceVers && b.IndiceVers != a.IndiceDe;
  };
  int32_t trouve = 0;
  if (index) {
    for (const int32_t j : index->Train(train))
      if (voisin(j)) trouve = j;
  } else {
    for (int32_t j = 1; j <= m.NbArcs; ++j)
      if (NumeroTrain(m.Arcs[static_cast<std::size_t>(j)]) == train && voisin(j)) trouve = j;
  }
  return trouve;
}

double CodeNoeud(const TModele& m, int32_t i) { return i >= 1 && i <= m.NbNoeuds ? m.Noeuds[i].Code : 0; }

}  // namespace

std::string FormateLigneHoraireNoeud(const TModele& m, int32_t i, bool depart, const TIndexTrains* index) {
  const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
  const int32_t noeud = depart ? a.IndiceDe : a.IndiceVers;
  const int32_t autre = depart ? a.IndiceVers : a.IndiceDe;
  std::string arret;
  if (const int32_t j = ArcVoisin(m, i, depart, index); j != 0) {
    const TArc& b = m.Arcs[static_cast<std::size_t>(j)];
    arret = Nom(m, depart ? b.IndiceDe : b.IndiceVers, 7);
  } else {
    arret = (depart ? "part de : " : "terminus : ") + Nom(m, noeud, 7);
  }
  return FormateLigneHoraire(m, i) + "  " + Nom(m, autre, 10) + "  (" + arret + ")";
}

int32_t LitLigneHoraireNoeud(TModele& m, const std::string& ligne) {
  PrendModeCourant(m);
  int16_t depart = 0, arrivee = 0;
  if (!LitHeuresLigne(ligne, depart, arrivee)) return 0;
  // The other end's name: from its first letter, column 41 on, to two
  // columns before the "(" of the stop field.
  std::u32string c;
  for (std::size_t p = 0; p < ligne.size();) c.push_back(DecodeCaractere(ligne, p));
  std::size_t debut = 40;
  while (debut < c.size() && !(c[debut] >= U'A' && c[debut] <= U'z')) ++debut;
  if (debut >= c.size()) return 0;
  std::size_t parenthese = debut;
  while (parenthese < c.size() && c[parenthese] != U'(') ++parenthese;
  if (parenthese < debut + 3) return 0;
  std::string nom;
  for (std::size_t p = debut; p < parenthese - 2; ++p) AjouteUtf8(nom, c[p]);
  const std::size_t n = parenthese - 2 - debut;
  int32_t autre = 0;
  for (int32_t k = 1; k <= m.NbNoeuds && autre == 0; ++k)
    if (TexteFixe(m.Noeuds[static_cast<std::size_t>(k)].Nom, n) == nom) autre = k;
  if (autre == 0) return 0;
  double de = CodeNoeud(m, m.Editeurs.ModifNoeuds.ListeModifiable1), vers = CodeNoeud(m, autre);
  if (m.HorairesNoeuds.frmHorairesNoeuds.HArrivées) std::swap(de, vers);
  return TrouveArcHoraire(m, TCleArc{de, vers, m.ModeCourant.Code, depart, arrivee});
}

bool EcritDepuis(const TModele& m, int32_t k, const std::string& ligne) {
  return ligne.starts_with(FormateLigneHoraire(m, k));
}

int32_t LitLigneHoraireNoeud(TModele& m, const TLigneHoraire& ligne) {
  const int32_t k = LitLigneHoraire(m, ligne);
  if (k == 0 || EcritDepuis(m, k, ligne.Texte)) return k;
  // Records of one key that differ in their days, duration or train
  // number: the line shows which one it was written from.
  for (const int32_t j : TIndexHoraires::Prend(m).ParCle(ligne.Cle))
    if (EcritDepuis(m, j, ligne.Texte)) return j;
  return k;
}
