#include "indicators/pertes_temps.h"

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>

#include "indicators/arcs_minimaux_indicateurs.h"
#include "indicators/congestion.h"
#include "indicators/vitesses.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/arcs_minimaux_circuite.h"
#include "paths/deux_valeurs.h"
#include "paths/floyd_rapide.h"
#include "paths/flux.h"
#include "paths/indicateurs_communs.h"
#include "paths/lancement.h"
#include "paths/pool_calcul.h"

namespace {

const char* const kMessageConnexions = "Calcul des temps de connexions nodales intra et inter-réseaux...";
const char* const kMessageAdjonction =
    "Adjonction de la moyenne des temps de connexions à la valeur des arcs divergents...";

// A loss runs the paths twice, and each run may end with a message of its
// own (the passes of the heavy-goods paths). The command holds them back
// and shows them as they were, one line each, in one box when it ends.
class TMessagesDesPertes {
 public:
  explicit TMessagesDesPertes(TModele& m) : m_(m), serie_(m) {}
  ~TMessagesDesPertes() {
    TSerieCalculs& s = m_.Progression.Serie;
    if (s.Profondeur != 1) return;
    // The series would add the counts up: the box is this one.
    s.Totaux.clear();
    if (messages_.empty()) return;
    std::string texte;
    for (const std::string& message : messages_) texte += (texte.empty() ? "" : "\n") + message;
    m_.Message = texte;
    m_.Plateforme.MsgBox(m_.Message, TBoutons::OK);
  }
  TMessagesDesPertes(const TMessagesDesPertes&) = delete;
  TMessagesDesPertes& operator=(const TMessagesDesPertes&) = delete;

  // The paths of the valuation in force; the matrix must cover the graph,
  // or the run did not complete.
  bool CheminsDeLaValuation() {
    const int32_t avant = NbFinsSignalees();
    PrepareMatriceArcsMinimaux(m_);
    const bool fait = LanceCalculCheminsMinimaux(m_);
    // The message of a run's end is the last one it gave.
    if (NbFinsSignalees() > avant) messages_.push_back(m_.Message);
    return fait && m_.Chemins.CheMin.Cote() == static_cast<std::size_t>(m_.NbNoeuds) + 1;
  }

 private:
  int32_t NbFinsSignalees() const {
    int32_t n = 0;
    for (const TSerieCalculs::TTotal& t : m_.Progression.Serie.Totaux) n += t.nbCalculs;
    return n;
  }

  TModele& m_;
  const TSerieDeCalculs serie_;
  std::vector<std::string> messages_;
};

// Per node i, Σ_j of valeur(i, j), j in order, in double precision.
template <class FValeur>
std::vector<double> SommesParLigne(const TModele& m, FValeur valeur) {
  const int32_t n = m.NbNoeuds;
  std::vector<double> s(static_cast<std::size_t>(n) + 1, 0.0);
  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      double somme = 0;
      for (int32_t j = 1; j <= n; ++j) somme += valeur(i, j);
      s[i] = somme;
    }
  });
  return s;
}

// Per node, Σ_j of the path values.
std::vector<double> SommesLignes(const TModele& m) {
  return SommesParLigne(m, [&c = m.Chemins.CheMin](int32_t i, int32_t j) { return c(i, j).Valeur; });
}

// What stands in CheMin afterwards is no run of the path commands.
bool Abandonne(TModele& m) {
  m.CalculChemins.Calcul = {};
  return RetireValeursIndicateur(m);
}

void EcritValeurs(TModele& m) {
  TCalculChemins& e = m.CalculChemins;
  e.FichierResultat = m.RepertoireTravail + "/NoeudVal.dat";
  if (EcritFichierNoeudVal(m, e.ValeursIndicateur, e.FichierResultat)) OuvreEditeurTexte(m, e.FichierResultat);
}

void EcritSomme(TModele& m, float& somme) {
  double s = 0;
  const std::vector<double>& v = m.CalculChemins.ValeursIndicateur;
  for (std::size_t i = 1; i < v.size(); ++i) s += v[i];
  somme = static_cast<float>(s);
  TCalculChemins& e = m.CalculChemins;
  e.FichierResultat = m.RepertoireTravail + "/NoeudVal.dat";
  if (EcritValeurSeule(m, somme, e.FichierResultat)) OuvreEditeurTexte(m, e.FichierResultat);
}

double Rapport(double a, double b) { return b == 0 ? 0.0 : a / b; }

// What a connection from arc a onto arc k adds to k.
void Connecte(TModele& m, const TArc& a, int32_t k) {
  TEtatCongestion& c = m.CongestionRoutiere;
  c.TempsConnexionsArcs[k] += ValeurTransfertEntreModes(m, a.Mode, m.Arcs[k].Mode).value_or(0);
  ++c.NbConnexionsArcs[k];
}

void DimensionneConnexions(TModele& m) {
  TEtatCongestion& c = m.CongestionRoutiere;
  c.TempsConnexionsArcs.assign(static_cast<std::size_t>(std::max(m.NbArcs, 0)) + 1, 0);
  c.NbConnexionsArcs.assign(static_cast<std::size_t>(std::max(m.NbArcs, 0)) + 1, 0);
}

void AjouteMoyennes(TModele& m) {
  const TEtatCongestion& c = m.CongestionRoutiere;
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    AfficheProgression(m, m.NbArcs, a, kMessageAdjonction);
    if (c.NbConnexionsArcs[a] == 0) continue;
    TArc& arc = m.Arcs[a];
    arc.Temps = static_cast<float>(arc.Temps + static_cast<double>(c.TempsConnexionsArcs[a]) / c.NbConnexionsArcs[a]);
  }
  MarqueGrapheModifie(m);
}

// Whether one two-value run "Temps2Distance" can stand for the free run
// under "Temps" as well. Both Floyds keep a sum only when strictly smaller,
// cell after cell in the same order, so from one starting matrix the
// two-value run's primary values are the free run's to the bit; a NaN,
// which the two skip differently, is left to the three runs. The two
// builders start alike when they put the same values on the same pairs:
// every arc of a two-way mode, its ends found alike. Heavy goods change the
// free run.
bool UnCalculPourDeux(TModele& m) {
  if (m.Valuation != "Temps" || m.AdaptationPL || m.NbNoeuds < 1) return false;
  return CellulesArcsMinimaux(m, "Temps").MemesValeurs(CellulesArcsMinimauxCircuite(m, "Temps2Distance"));
}

// The time-shortest paths and their lengths, Valuation left as it is.
bool PrepareDeuxValeurs(TModele& m) {
  return RemplitMatriceArcsMinimauxCircuite(m, "Temps2Distance") && InitialiseMatricesCircuite(m);
}
bool FloydDeuxValeurs(TModele& m) {
  return m.GrapheOriente ? CalculeFloydCircuiteOriente(m) : CalculeFloydCircuiteNonOriente(m);
}

// Per node, Σ_j of the free times as a run under "Temps" leaves them in
// CheMin, read from the two-value run's primary values: the non-oriented
// run keeps 0 on CheMin's diagonal.
std::vector<double> SommesPrincipales(const TModele& m) {
  const bool oriente = m.GrapheOriente;
  return SommesParLigne(m, [&p = m.Chemins.MatFloyd, oriente](int32_t i, int32_t j) {
    return j == i && !oriente ? 0.0 : static_cast<double>(p(i, j));
  });
}

// Per node, Σ_j of the lengths of the two-value run.
std::vector<double> SommesSecondaires(const TModele& m) {
  return SommesParLigne(m, [&c = m.Chemins.CheMin](int32_t i, int32_t j) { return static_cast<double>(c(i, j).Valeur2); });
}

std::vector<uint32_t> BitsDesTemps(const TModele& m) {
  std::vector<uint32_t> t(static_cast<std::size_t>(std::max(m.NbArcs, 0)) + 1, 0);
  for (int32_t a = 1; a <= m.NbArcs; ++a) t[a] = std::bit_cast<uint32_t>(m.Arcs[a].Temps);
  return t;
}

// Free run, congested run, then the lengths of the free time-shortest
// paths; with `unPourDeux`, the first and the last from one two-value run
// when that gives the same values.
bool PerteTempsNodale(TModele& m, TMessagesDesPertes& r, bool unPourDeux) {
  DonneTempsVitesseMaximale(m);
  bool unSeul = unPourDeux && UnCalculPourDeux(m);
  if (unSeul) {
    if (!PrepareDeuxValeurs(m)) return Abandonne(m);
    unSeul = !ContientNaN(m.Chemins.MatFloyd);
  }
  std::vector<double> libres, longueurs;
  std::vector<uint32_t> tempsLibres;
  if (unSeul) {
    if (!FloydDeuxValeurs(m)) return Abandonne(m);
    libres = SommesPrincipales(m);
    longueurs = SommesSecondaires(m);
    tempsLibres = BitsDesTemps(m);
  } else {
    if (!r.CheminsDeLaValuation()) return Abandonne(m);
    // The sums of the free run, in their order, rather than N x N values.
    libres = SommesLignes(m);
  }
  m.Congestion = true;
  if (!CalculeVitessesCongestionnees(m)) return Abandonne(m);
  if (!r.CheminsDeLaValuation()) return Abandonne(m);
  const std::vector<double> congestionnes = SommesLignes(m);
  DonneTempsVitesseMaximale(m);
  m.CalculChemins.Calcul = {};
  // A ferry's minutes taken off again may leave its time a bit away from
  // the free one: the lengths are then those of the times the arcs have now.
  if (!unSeul || BitsDesTemps(m) != tempsLibres) {
    if (!PrepareDeuxValeurs(m) || !FloydDeuxValeurs(m)) return Abandonne(m);
    longueurs = SommesSecondaires(m);
  }
  // What MatArcsMin holds now was built for no valuation of the arcs as
  // they stand: the next path run builds it again.
  MarqueMatArcsMinPerimee(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) v[i] = Rapport(libres[i] - congestionnes[i], longueurs[i]);
  EcritValeurs(m);
  return true;
}

}  // namespace

bool CalculePerteTempsNodale(TModele& m) {
  TMessagesDesPertes r(m);
  return PerteTempsNodale(m, r, true);
}

bool CalculePerteTempsNodaleTroisCalculs(TModele& m) {
  TMessagesDesPertes r(m);
  return PerteTempsNodale(m, r, false);
}

bool CalculePerteTempsGlobale(TModele& m) {
  TMessagesDesPertes r(m);
  if (!PerteTempsNodale(m, r, true)) return false;
  EcritSomme(m, m.CongestionRoutiere.PerteTempsGlobale);
  return true;
}

namespace {

bool PerteVitesseMoyenneEuclidienne(TModele& m, TMessagesDesPertes& r) {
  TEtatCongestion& c = m.CongestionRoutiere;
  m.Valuation = "Temps";
  DonneTempsVitesseMaximale(m);
  if (!r.CheminsDeLaValuation()) return Abandonne(m);
  CalculeVitesseMoyenneEuclidienne(m);
  c.ValeursIndicateur2 = m.CalculChemins.ValeursIndicateur;
  m.Congestion = true;
  if (!CalculeVitessesCongestionnees(m)) return Abandonne(m);
  if (!r.CheminsDeLaValuation()) return Abandonne(m);
  CalculeVitesseMoyenneEuclidienne(m);
  c.ValeursIndicateur3 = m.CalculChemins.ValeursIndicateur;
  // The straight-line speeds released the path matrix.
  m.CalculChemins.Calcul = {};
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    v[i] = Rapport(c.ValeursIndicateur3[i] - c.ValeursIndicateur2[i], c.ValeursIndicateur2[i]) * 100;
  EcritValeurs(m);
  return true;
}

}  // namespace

bool CalculePerteVitesseMoyenneEuclidienne(TModele& m) {
  TMessagesDesPertes r(m);
  return PerteVitesseMoyenneEuclidienne(m, r);
}

bool CalculePerteVitesseMoyenneEuclidienneGlobale(TModele& m) {
  TMessagesDesPertes r(m);
  if (!PerteVitesseMoyenneEuclidienne(m, r)) return false;
  EcritSomme(m, m.CongestionRoutiere.PerteVitesseMoyenneEuclidienneGlobale);
  return true;
}

void AjouteTempsConnexionsNodalesParPaires(TModele& m) {
  DimensionneConnexions(m);
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    AfficheProgression(m, m.NbArcs, a, kMessageConnexions);
    const TArc& arc = m.Arcs[a];
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& suivant = m.Arcs[k];
      if (suivant.dblCodeDe == arc.dblCodeVers && suivant.dblCodeVers != arc.dblCodeDe) Connecte(m, arc, k);
      if (suivant.dblCodeDe == arc.dblCodeDe && suivant.dblCodeVers != arc.dblCodeVers) Connecte(m, arc, k);
    }
  }
  AjouteMoyennes(m);
}

void AjouteTempsConnexionsNodales(TModele& m) {
  DimensionneConnexions(m);
  std::unordered_map<double, std::vector<int32_t>> partants;
  for (int32_t k = 1; k <= m.NbArcs; ++k) partants[m.Arcs[k].dblCodeDe].push_back(k);
  const std::vector<int32_t> aucun;
  const auto depuis = [&](double code) -> const std::vector<int32_t>& {
    const auto it = partants.find(code);
    return it == partants.end() ? aucun : it->second;
  };
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    AfficheProgression(m, m.NbArcs, a, kMessageConnexions);
    const TArc& arc = m.Arcs[a];
    // The two lists merged by arc index: the transfers are asked in the
    // order of the pairwise loop, which the mode look-ups depend on.
    const std::vector<int32_t>& fin = depuis(arc.dblCodeVers);
    const std::vector<int32_t>& debut = depuis(arc.dblCodeDe);
    std::size_t x = 0, y = 0;
    while (x < fin.size() || y < debut.size()) {
      const int32_t k = std::min(x < fin.size() ? fin[x] : m.NbArcs + 1, y < debut.size() ? debut[y] : m.NbArcs + 1);
      const TArc& suivant = m.Arcs[k];
      if (x < fin.size() && fin[x] == k) {
        ++x;
        if (suivant.dblCodeVers != arc.dblCodeDe) Connecte(m, arc, k);
      }
      if (y < debut.size() && debut[y] == k) {
        ++y;
        if (suivant.dblCodeVers != arc.dblCodeVers) Connecte(m, arc, k);
      }
    }
  }
  AjouteMoyennes(m);
}
