/*
 * Writes arc records as fixed-column timetable lines for the link and node lists, and finds the
 * record behind a line again, either from its text and the editors' current choices or from the
 * key stored with a listed line. The index lookups may rebuild TIndexHoraires or TIndexTrains,
 * hence the non-const model. TrouveArcHoraire and the key-based LitLigneHoraire flip
 * m.Horaires.SensRechercheArc on each call, so repeated reads of identical records reach the two
 * ends of the key's run in turn. TListeHoraires keeps its lines sorted by text, with the current
 * line and the selection in step.
 */
#include "timetables/lignes_horaires.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/arc_horaire.h"
#include "model/heures.h"
#include "model/modele.h"
#include "model/modes.h"
#include "platform/texte.h"
#include "timetables/index_horaires.h"
#include "timetables/index_trains.h"

namespace {

// An index outside 0..NbNoeuds gives n blanks, which keeps the column width.
std::string NomNoeud(const TModele& m, int32_t i, std::size_t n) {
  if (i < 0 || i > m.NbNoeuds) return std::string(n, ' ');
  return TexteFixe(m.Noeuds[static_cast<std::size_t>(i)].Nom, n);
}

// Characters debut..debut+1 and debut+3..debut+4 of a line, as hhmm, in minutes.
bool LitHeure(const std::string& ligne, std::size_t debut, int16_t& minutes) {
  // The colon at debut+2 is skipped: 09:03 at debut 1 gives the number 903 for
  // ConvertitHhmmEnMinutes.
  const double v = ConvertitHhmmEnMinutes(Val(SousChaine(ligne, debut, 2) + SousChaine(ligne, debut + 3, 2)));
  // The range test is negated so that a NaN result is rejected too.
  if (!(v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max())) return false;
  minutes = static_cast<int16_t>(v);
  return true;
}

bool PorteNumeroTrain(const TArc& a) { return NumeroTrain(a) != 0; }

double CodeNoeud(const TModele& m, int32_t i) { return i >= 1 && i <= m.NbNoeuds ? m.Noeuds[i].Code : 0; }

}  // namespace

std::string TexteHeure(double minutes) {
  const double hhmm = ConvertitMinutesEnHhmm(minutes);
  // With hhmm 2510, heures is 25 and the rest is 10, giving 25:10.
  const double heures = std::trunc(hhmm / 100);
  return FormatNombre(heures, "00") + ":" + FormatNombre(hhmm - 100 * heures, "00");
}

std::string TexteDieses(double valeur) {
  const double r = std::round(valeur);
  return r == 0 ? "" : TexteGeneral(r, false);
}

std::string FormateLigneHoraire(const TModele& m, int32_t i) {
  const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
  std::string duree = TexteDieses(a.Temps);
  // A duration of one or two characters is right-aligned to three, so 7 becomes two blanks and 7;
  // a zero duration leaves the field empty, and a longer one stays as it is.
  if (!duree.empty() && duree.size() < 3) duree.insert(0, 3 - duree.size(), ' ');
  return TexteHeure(a.HeureDepart) + "     " + TexteHeure(a.HeureArrivee) + "       " + TexteFixe(a.Jours, 7) + "   " +
         duree + "   " + FormatNombre(a.NumeroLigne, "000000");
}

std::string FormateLigneHoraireArc(TModele& m, int32_t i) {
  std::string ligne = FormateLigneHoraire(m, i);
  const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
  if (!a.Oriente) return ligne;
  // The train came from the last arc, in index order, that brought it to
  // this origin at this departure minute from somewhere else than where it
  // goes next.
  const auto venants = TIndexTrains::Prend(m).Arrivees(a.IndiceDe, a.Mode, a.HeureDepart);
  // The span is in increasing index order, so walking it backwards meets the highest index first.
  for (auto j = venants.rbegin(); j != venants.rend(); ++j) {
    const TArc& b = m.Arcs[static_cast<std::size_t>(*j)];
    if (b.IndiceDe != a.IndiceVers) return ligne + "  " + NomNoeud(m, b.IndiceDe, 7);
  }
  // With no such arc: six blanks, then the record's own origin.
  return ligne + "  " + std::string(6, ' ') + NomNoeud(m, a.IndiceDe, 7);
}

std::string FormateLigneHoraireNoeud(TModele& m, int32_t i, bool arrivee) {
  const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
  const int32_t noeud = arrivee ? a.IndiceVers : a.IndiceDe;
  const int32_t autre = arrivee ? a.IndiceDe : a.IndiceVers;
  std::string arret = (arrivee ? "terminus : " : "part de : ") + NomNoeud(m, noeud, 7);
  // Records without a train number keep the terminus or origin label.
  if (PorteNumeroTrain(a)) {
    // The same train's last leg, in index order, into the stop (or out of
    // it), that does not come back from (or go back to) the other end.
    const TIndexHoraires& index = TIndexHoraires::Prend(m);
    const auto voisins =
        arrivee ? index.ParTrainDe(a.Mode, noeud, a.NumeroLigne) : index.ParTrainVers(a.Mode, noeud, a.NumeroLigne);
    for (auto j = voisins.rbegin(); j != voisins.rend(); ++j) {
      const TArc& b = m.Arcs[static_cast<std::size_t>(*j)];
      const int32_t loin = arrivee ? b.IndiceVers : b.IndiceDe;
      // An arc whose far end is this record's other end would only retrace the record.
      if (loin == autre) continue;
      arret = NomNoeud(m, loin, 7);
      break;
    }
  }
  return FormateLigneHoraire(m, i) + "  " + NomNoeud(m, autre, 10) + "  (" + arret + ")";
}

double ConvertitTexteHhmmEnMinutes(const std::string& texte) {
  // Positions count from 1: 1745 gives 60*17+45 = 1065.
  return 60 * Val(SousChaine(texte, 1, 2)) + Val(SousChaine(texte, 3, 2));
}

bool EstHeureValide(const std::string& texte) {
  const std::string t = SansBlancs(texte);
  if (t.size() != 4) return false;
  for (const char c : t)
    if (c < '0' || c > '9') return false;
  // Hours at most 23 and a first minute digit at most 5: 2359 passes, while 2400 and 1260 fail.
  return (t[0] - '0') * 10 + (t[1] - '0') <= 23 && t[2] <= '5';
}

bool LitHeuresLigne(const std::string& ligne, int16_t& depart, int16_t& arrivee) {
  if (!LitHeure(ligne, 1, depart)) return false;
  // The departure fills columns 1-5 and the blanks after it are skipped, so the arrival is found
  // at column 11 in link lines (five blanks) and at column 8 in mission lines (two blanks).
  std::size_t p = 6;
  const std::size_t n = NbCaracteres(ligne);
  while (p <= n && SousChaine(ligne, p, 1) == " ") ++p;
  return LitHeure(ligne, p, arrivee);
}

int32_t TrouveArcHoraire(TModele& m, const TCleArc& cle) {
  const bool montant = m.Horaires.SensRechercheArc;
  // The flag flips even when nothing is found, so the next call takes the other end.
  m.Horaires.SensRechercheArc = !montant;
  const auto indices = TIndexHoraires::Prend(m).ParCle(cle);
  if (indices.empty()) return 0;
  // Of records sharing the key, successive calls return the first and the last of the span in
  // turn.
  return montant ? indices.front() : indices.back();
}

void PrendModeCourant(TModele& m) {
  const TListe& l = m.Dialogues.ModifArcs.listeModes;
  // An out-of-range selection leaves ModeCourant as it was.
  if (l.Selection >= 0 && l.Selection < static_cast<int>(l.Elements.size()))
    ChercheModeParNom(m, l.Elements[static_cast<std::size_t>(l.Selection)], m.ModeCourant);
}

int32_t LitLigneHoraire(TModele& m, const std::string& ligne, const std::string& genre) {
  PrendModeCourant(m);
  int16_t depart = 0, arrivee = 0;
  if (!LitHeuresLigne(ligne, depart, arrivee)) return 0;
  const int16_t mode = m.ModeCourant.Code;
  double de = 0, vers = 0;
  if (genre == "Départs" || genre == "Arrivées") {
    const bool departs = genre == "Départs";
    // The near end is the node editor's node. The far end stays 0 unless some arc of the current
    // mode with both times has that near end, and then it comes from the first such arc in index
    // order.
    const double noeud = CodeNoeud(m, m.Editeurs.ModifNoeuds.ListeModifiable1);
    (departs ? de : vers) = noeud;
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      if ((departs ? a.dblCodeDe : a.dblCodeVers) != noeud || a.Mode != mode || a.HeureDepart != depart ||
          a.HeureArrivee != arrivee)
        continue;
      (departs ? vers : de) = CodeNoeud(m, departs ? a.IndiceVers : a.IndiceDe);
      break;
    }
  } else {
    // Any other genre takes both ends from the arc editor's origin and destination lists.
    de = CodeNoeud(m, m.Editeurs.ModifArcs.listeOrigines);
    vers = CodeNoeud(m, m.Editeurs.ModifArcs.listeDestinations);
  }
  return TrouveArcHoraire(m, TCleArc{de, vers, mode, depart, arrivee});
}

int32_t LitLigneHoraireNoeud(TModele& m, const std::string& ligne, bool arrivees) {
  PrendModeCourant(m);
  int16_t depart = 0, arrivee = 0;
  if (!LitHeuresLigne(ligne, depart, arrivee)) return 0;
  // The other end's name starts at the first plain letter from column 41
  // and stops two columns before the "(" of the stop field.
  std::u32string c;
  // Decoding to code points makes the column positions below count characters, not bytes.
  for (std::size_t k = 0; k < ligne.size();) c.push_back(DecodeCaractere(ligne, k));
  std::size_t p = 40;
  while (p < c.size() && (c[p] < U'A' || c[p] > U'z')) ++p;
  if (p >= c.size()) return 0;
  std::size_t q = p;
  while (q < c.size() && c[q] != U'(') ++q;
  // At least three characters from the name's start to the parenthesis leave a name of one or more
  // once the two blanks go: a name at 52 and ( at 64 give n = 10.
  if (q < p + 3) return 0;
  const std::string nom = SousChaine(ligne, p + 1, q - 2 - p);
  const std::size_t n = q - 2 - p;
  int32_t k = 1;
  while (k <= m.NbNoeuds && TexteFixe(m.Noeuds[static_cast<std::size_t>(k)].Nom, n) != nom) ++k;
  if (k > m.NbNoeuds) return 0;
  double de = CodeNoeud(m, m.Editeurs.ModifNoeuds.ListeModifiable1), vers = m.Noeuds[static_cast<std::size_t>(k)].Code;
  if (arrivees) std::swap(de, vers);
  return TrouveArcHoraire(m, TCleArc{de, vers, m.ModeCourant.Code, depart, arrivee});
}

bool LigneMontreArc(const TModele& m, const TLigneHoraire& ligne, int32_t k) {
  if (!(ligne.Cle == CleArc(m.Arcs[static_cast<std::size_t>(k)]))) return false;
  // Every line starts with the record's timetable line; what follows, on a
  // link or node line, starts with two blanks.
  const std::string debut = FormateLigneHoraire(m, k);
  const std::string& t = ligne.Texte;
  return t.size() >= debut.size() && t.compare(0, debut.size(), debut) == 0 &&
         (t.size() == debut.size() || t.compare(debut.size(), 2, "  ") == 0);
}

int32_t LitLigneHoraire(TModele& m, const TLigneHoraire& ligne) {
  PrendModeCourant(m);
  const bool montant = m.Horaires.SensRechercheArc;
  // The flip works as in TrouveArcHoraire, so identical lines are matched from the low end and the
  // high end in turn.
  m.Horaires.SensRechercheArc = !montant;
  // Two trains at the same times share the key; the line's own text, its
  // number and days, tells them apart. Records alike in both still come
  // in turn, as the look-up by key gives them.
  const auto montre = [&](int32_t k) { return LigneMontreArc(m, ligne, k); };
  const auto indices = TIndexHoraires::Prend(m).ParCle(ligne.Cle);
  if (montant) {
    for (const int32_t k : indices)
      if (montre(k)) return k;
  } else {
    for (auto k = indices.rbegin(); k != indices.rend(); ++k)
      if (montre(*k)) return *k;
  }
  // 0 when the key has no records left or none of them writes this text.
  return 0;
}

int TListeHoraires::Ajoute(std::string texte, const TCleArc& cle) {
  // A sorted list box puts a line after those of equal text.
  const auto place = std::upper_bound(Lignes.begin(), Lignes.end(), texte,
                                      [](const std::string& t, const TLigneHoraire& l) { return t < l.Texte; });
  const int position = static_cast<int>(place - Lignes.begin());
  Lignes.insert(place, TLigneHoraire{std::move(texte), cle, false});
  // A current line at or after the insertion point has moved down by one, so Courante follows it.
  if (Courante >= position) ++Courante;
  return position;
}

void TListeHoraires::Choisit(int position) {
  for (TLigneHoraire& l : Lignes) l.Selectionnee = false;
  // All selections are cleared first, so an out-of-range position leaves nothing selected and no
  // current line.
  if (position < 0 || position >= static_cast<int>(Lignes.size())) {
    Courante = -1;
    return;
  }
  Courante = position;
  Lignes[static_cast<std::size_t>(position)].Selectionnee = true;
}
