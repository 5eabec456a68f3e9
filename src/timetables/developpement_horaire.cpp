#include "timetables/developpement_horaire.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <tuple>
#include <vector>

#include "editing/primitives_graphe.h"
#include "model/arc_horaire.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes.h"
#include "model/progression.h"
#include "paths/memoire.h"
#include "platform/texte.h"

namespace {

constexpr int16_t kMinutesJourDeveloppement = 1440;

// A direct arc as the development builds it, before it is appended.
struct TArcDirect {
  double codeDe = 0, codeVers = 0;
  int16_t indiceDe = 0, indiceVers = 0;
  double longueur = 0, temps = 0;
  int16_t depart = 0, arrivee = 0;
  int32_t numero = 0, capacite = 0;
  double vitesse = 0;
  int16_t vitesseMax = 0;
};

using TCleArcDeveloppe = std::tuple<double, double, int16_t, int16_t, int32_t>;

// The direct arcs already among the working arcs, by end codes, times and
// train number: a second development appends none of them again.
std::set<TCleArcDeveloppe> ArcsDirectsPresents(const TModele& m, int16_t modeDirect) {
  std::set<TCleArcDeveloppe> presents;
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    const TArc& a = m.Arcs[k];
    if (a.Mode == modeDirect) presents.emplace(a.dblCodeDe, a.dblCodeVers, a.HeureDepart, a.HeureArrivee, a.NumeroLigne);
  }
  return presents;
}

double CodeNoeud(const TModele& m, int16_t indice, double codeArc) {
  return indice >= 1 && indice <= m.NbNoeuds ? m.Noeuds[indice].Code : codeArc;
}

// Weighed as a whole, then appended as a whole.
bool AjouteArcsDirects(TModele& m, const std::vector<TArcDirect>& directs) {
  const std::uint64_t octets = static_cast<std::uint64_t>(directs.size()) * sizeof(TArc);
  if (!directs.empty() && !MemoireSuffisante(m, octets)) {
    m.Message = "Erreur dans le développement horaire.\rCause possible: trop d'arcs directs à créer.\r"
                "Aucun arc n'a été ajouté.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Critique);
    return false;
  }
  const std::string genre = m.ArcsDeveloppesSepares ? "ArcsDéveloppés" : "Arcs";
  const int16_t mode = m.ModeAutorail75().Code;
  m.Arcs.reserve(m.Arcs.size() + directs.size());
  for (const TArcDirect& d : directs)
    AjouteArc(m, genre, d.codeDe, d.codeVers, d.indiceDe, d.indiceVers, mode, d.longueur, d.temps, d.depart,
              d.arrivee, "", d.numero, d.capacite, d.vitesse, d.vitesseMax);
  return true;
}

// The timetabled arcs of developable modes by (destination, arrival
// minute), each list in array order; the direct arcs join in as they are
// appended, and move when their arrival is brought earlier.
class TIndexArrivees {
 public:
  static uint32_t Cle(int16_t vers, int16_t arrivee) {
    return static_cast<uint32_t>(static_cast<uint16_t>(vers)) << 16 | static_cast<uint16_t>(arrivee);
  }
  void Ajoute(uint32_t cle, int32_t position) {
    std::vector<int32_t>& l = listes_[cle];
    l.insert(std::upper_bound(l.begin(), l.end(), position), position);
  }
  void Retire(uint32_t cle, int32_t position) {
    std::vector<int32_t>& l = listes_[cle];
    const auto it = std::lower_bound(l.begin(), l.end(), position);
    if (it != l.end() && *it == position) l.erase(it);
  }
  // The first position after `apres`; 0 when there is none.
  int32_t Suivant(uint32_t cle, int32_t apres) const {
    const auto l = listes_.find(cle);
    if (l == listes_.end()) return 0;
    const auto it = std::upper_bound(l->second.begin(), l->second.end(), apres);
    return it == l->second.end() ? 0 : *it;
  }

 private:
  std::unordered_map<uint32_t, std::vector<int32_t>> listes_;
};

// The first direct arc of each (train, origin, destination, departure), in
// an open table: the look-up runs once per join tried, several times per
// direct arc made.
class TPremiersDirects {
 public:
  // Small at first, so that small graphs also go through its growth.
  TPremiersDirects() { Agrandit(16); }
  // The direct arc's number in the development; -1 when there is none.
  int32_t Cherche(int32_t numero, int16_t de, int16_t vers, int16_t depart) const {
    const TCle cle = Cle(numero, de, vers, depart);
    for (std::size_t p = Place(cle);; p = (p + 1) & masque_) {
      const TCase& c = cases_[p];
      if (c.valeur < 0) return -1;
      if (c.cle == cle) return c.valeur;
    }
  }
  // Keeps the first arc of a key.
  void Ajoute(int32_t numero, int16_t de, int16_t vers, int16_t depart, int32_t valeur) {
    if (2 * (nb_ + 1) > cases_.size()) Agrandit(2 * cases_.size());
    if (Place(Cle(numero, de, vers, depart), valeur)) ++nb_;
  }

 private:
  struct TCle {
    uint64_t haut;  // train and departure
    uint32_t bas;   // origin and destination
    bool operator==(const TCle&) const = default;
  };
  struct TCase {
    TCle cle{};
    int32_t valeur = -1;
  };
  static TCle Cle(int32_t numero, int16_t de, int16_t vers, int16_t depart) {
    return {static_cast<uint64_t>(static_cast<uint32_t>(numero)) << 16 | static_cast<uint16_t>(depart),
            static_cast<uint32_t>(static_cast<uint16_t>(de)) << 16 | static_cast<uint16_t>(vers)};
  }
  std::size_t Place(const TCle& c) const {
    uint64_t h = c.haut * 0x9E3779B97F4A7C15ull ^ (c.bas + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & masque_;
  }
  bool Place(const TCle& cle, int32_t valeur) {
    for (std::size_t p = Place(cle);; p = (p + 1) & masque_) {
      TCase& c = cases_[p];
      if (c.valeur < 0) {
        c = TCase{cle, valeur};
        return true;
      }
      if (c.cle == cle) return false;
    }
  }
  void Agrandit(std::size_t taille) {
    std::vector<TCase> anciennes(taille);
    anciennes.swap(cases_);
    masque_ = taille - 1;
    for (const TCase& c : anciennes)
      if (c.valeur >= 0) Place(c.cle, c.valeur);
  }

  std::vector<TCase> cases_;
  std::size_t masque_ = 0;
  std::size_t nb_ = 0;
};

// What the joins read of a leg, working arc or direct arc: a fraction of a
// whole arc, so that the growing array stays small.
struct TJambe {
  double codeDe, codeVers;
  float longueur, temps;
  int32_t numero, capacite;
  int16_t de, vers, depart, arrivee, mode;
  bool joignable;
};

// Legs i then a, joined where i arrives at the minute a leaves. Every leg a
// meets the legs i before it (in the array as it stands when a's turn
// comes) in array order, as a scan of the whole array would.
std::vector<TArcDirect> DeveloppeBoutABout(TModele& m) {
  const int32_t n0 = m.NbArcs;
  const int16_t modeDirect = m.ModeAutorail75().Code;
  const bool directJoignable = EstModeHoraireDeveloppable(m, modeDirect);
  std::set<TCleArcDeveloppe> presents = ArcsDirectsPresents(m, modeDirect);
  // The working arcs then the direct arcs so far, in the order the joins
  // see them; the direct arcs are joined in their turn.
  std::vector<TJambe> jambes;
  jambes.reserve(2 * static_cast<std::size_t>(n0) + 1);
  jambes.push_back(TJambe{});
  for (int32_t i = 1; i <= n0; ++i) {
    const TArc& a = m.Arcs[i];
    jambes.push_back(TJambe{a.dblCodeDe, a.dblCodeVers, a.Longueur, a.Temps, a.NumeroLigne, a.Capacite, a.IndiceDe,
                            a.IndiceVers, a.HeureDepart, a.HeureArrivee, a.Mode,
                            EstModeHoraireDeveloppable(m, a.Mode) && EstHoraire(a)});
  }
  std::vector<TArcDirect> directs;
  TIndexArrivees arrivees;
  for (int32_t i = 1; i <= n0; ++i)
    if (jambes[i].joignable) arrivees.Ajoute(TIndexArrivees::Cle(jambes[i].vers, jambes[i].arrivee), i);
  TPremiersDirects premiers;
  TMode mode;
  for (int32_t a = 1; a < static_cast<int32_t>(jambes.size()); ++a) {
    if (a % 1024 == 1) AfficheProgression(m, static_cast<double>(jambes.size()) - 1, a, "Développe les HorairesArcs...");
    if (!jambes[a].joignable) continue;
    // Copies: the joins below append to the array.
    const TJambe A = jambes[a];
    const int32_t fin = static_cast<int32_t>(jambes.size()) - 1;
    const uint32_t cle = TIndexArrivees::Cle(A.de, A.depart);
    for (int32_t i = arrivees.Suivant(cle, 0); i != 0 && i <= fin; i = arrivees.Suivant(cle, i)) {
      const TJambe I = jambes[i];
      if (I.numero != A.numero || I.de == A.vers) continue;
      const int32_t premier = premiers.Cherche(I.numero, I.de, A.vers, I.depart);
      if (premier >= 0) {
        TArcDirect& d = directs[static_cast<std::size_t>(premier)];
        if (A.arrivee < d.arrivee) {
          const int32_t position = n0 + 1 + premier;
          TJambe& direct = jambes[static_cast<std::size_t>(position)];
          if (direct.joignable) arrivees.Retire(TIndexArrivees::Cle(direct.vers, direct.arrivee), position);
          d.arrivee = direct.arrivee = A.arrivee;
          direct.joignable = directJoignable && direct.depart + direct.arrivee != 0;
          if (direct.joignable) arrivees.Ajoute(TIndexArrivees::Cle(direct.vers, direct.arrivee), position);
        }
        continue;
      }
      if (mode.Code != A.mode) ChercheModeParCode(m, A.mode, mode);
      TArcDirect d{CodeNoeud(m, I.de, I.codeDe), CodeNoeud(m, A.vers, A.codeVers), I.de,
                   A.vers, double(I.longueur) + A.longueur, double(I.temps) + A.temps, I.depart,
                   A.arrivee, I.numero, I.capacite, mode.Vitesse, mode.VitesseMax};
      if (!presents.emplace(d.codeDe, d.codeVers, d.depart, d.arrivee, d.numero).second) continue;
      // Joined in its turn, the direct arc passes its capacity on as any leg does.
      const TJambe direct{d.codeDe, d.codeVers, static_cast<float>(d.longueur), static_cast<float>(d.temps),
                          d.numero, d.capacite, d.indiceDe, d.indiceVers, d.depart, d.arrivee, modeDirect,
                          directJoignable && d.depart + d.arrivee != 0};
      premiers.Ajoute(d.numero, d.indiceDe, d.indiceVers, d.depart, static_cast<int32_t>(directs.size()));
      directs.push_back(d);
      jambes.push_back(direct);
      if (direct.joignable)
        arrivees.Ajoute(TIndexArrivees::Cle(direct.vers, direct.arrivee), static_cast<int32_t>(jambes.size()) - 1);
    }
  }
  return directs;
}

std::vector<TArcDirect> DeveloppeParLigne(TModele& m) {
  const int32_t n0 = m.NbArcs;
  const int16_t modeDirect = m.ModeAutorail75().Code;
  const double vitesseDirecte = m.ModeAutorail75().Vitesse;
  std::set<TCleArcDeveloppe> presents = ArcsDirectsPresents(m, modeDirect);
  std::vector<TArcDirect> directs;
  TMode mode;
  int32_t s = 1;
  while (s < n0) {
    AfficheProgression(m, n0, s, "Développe les horaires...");
    const TArc& premier = m.Arcs[s];
    // A train number belongs to a timetabled arc; 0 is no train.
    if (!EstHoraire(premier) || premier.NumeroLigne == 0) {
      ++s;
      continue;
    }
    int32_t e = s;
    while (e + 1 <= n0) {
      const TArc& r = m.Arcs[e];
      const TArc& suivant = m.Arcs[e + 1];
      if (!EstHoraire(suivant) || suivant.HeureDepart != r.HeureArrivee || suivant.dblCodeDe != r.dblCodeVers ||
          suivant.NumeroLigne != premier.NumeroLigne)
        break;
      ++e;
    }
    if (e > s) {
      ChercheModeParCode(m, premier.Mode, mode);
      for (int32_t k = s; k < e; ++k) {
        const TArc& rk = m.Arcs[k];
        for (int32_t j = k + 1; j <= e; ++j) {
          const TArc& rj = m.Arcs[j];
          const double codeDe = CodeNoeud(m, rk.IndiceDe, rk.dblCodeDe);
          const double codeVers = CodeNoeud(m, rj.IndiceVers, rj.dblCodeVers);
          // A run that comes back to a stop it served gives no loop.
          if (codeDe == codeVers) continue;
          double duree = double(rj.HeureArrivee) - rk.HeureDepart;
          // An arrival earlier than the departure is on the next day.
          if (duree < 0) duree += kMinutesJourDeveloppement;
          TArcDirect d{codeDe,
                       codeVers,
                       rk.IndiceDe,
                       rj.IndiceVers,
                       duree * vitesseDirecte / 60,
                       duree,
                       rk.HeureDepart,
                       rj.HeureArrivee,
                       premier.NumeroLigne,
                       premier.Capacite,
                       mode.Vitesse,
                       mode.VitesseMax};
          if (presents.emplace(d.codeDe, d.codeVers, d.depart, d.arrivee, d.numero).second) directs.push_back(d);
        }
      }
    }
    s = e + 1;
  }
  return directs;
}

}  // namespace

bool EstModeHoraireDeveloppable(const TModele& m, int16_t mode) {
  for (const int position : {kModeAutorail75, kModeCorail110, kModeTGV220, kModeTGV120, kModeBus25})
    if (m.TableModes[position].Code == mode) return true;
  return false;
}

bool DeveloppeHorairesArcs(TModele& m) {
  bool parLigne = false;
  for (int32_t k = 1; k <= m.NbArcs && !parLigne; ++k) {
    const TArc& a = m.Arcs[k];
    parLigne = EstModeHoraireDeveloppable(m, a.Mode) && EstHoraire(a) && a.NumeroLigne != 0;
  }
  const std::vector<TArcDirect> directs = parLigne ? DeveloppeParLigne(m) : DeveloppeBoutABout(m);
  const bool ajoutes = AjouteArcsDirects(m, directs);
  AfficheProgression(m, m.NbArcs, m.NbArcs, "Développe les HorairesArcs...");
  return ajoutes;
}

void DeveloppeHorairesParLigne(TModele& m) {
  AjouteArcsDirects(m, DeveloppeParLigne(m));
  AfficheProgression(m, m.NbArcs, m.NbArcs, "Développe les HorairesArcs...");
}

void menDéveloppmentHoraire_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  const int32_t avant = m.NbArcs;
  DeveloppeHorairesArcs(m);
  if (m.NbArcs != avant) {
    MarqueGrapheEdite(m);
    MarqueMatArcsMinPerimee(m);
  }
  ImplementeIndicesArcs(m);
  m.Eliminations.BoutonOptimiseHorairesVisible = true;
  m.Menus.Active("menOptimisationHoraire", true);
  m.Plateforme.TextePanneau(2, TexteGeneral(m.NbArcs, false) + " arcs ");
}
