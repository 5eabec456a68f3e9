#include "indicators/pertes_temps.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "indicators/congestion.h"
#include "indicators/vitesses.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/arcs_minimaux_circuite.h"
#include "paths/deux_valeurs.h"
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

// Per node, Σ_j of the path values, j in order.
std::vector<double> SommesLignes(const TModele& m) {
  const int32_t n = m.NbNoeuds;
  std::vector<double> s(static_cast<std::size_t>(n) + 1, 0.0);
  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      const TCheminMinimal* c = m.Chemins.CheMin.Ligne(i);
      double somme = 0;
      for (int32_t j = 1; j <= n; ++j) somme += c[j].Valeur;
      s[i] = somme;
    }
  });
  return s;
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

bool PerteTempsNodale(TModele& m, TMessagesDesPertes& r) {
  DonneTempsVitesseMaximale(m);
  if (!r.CheminsDeLaValuation()) return Abandonne(m);
  // The sums of the free run, in their order, rather than N x N values.
  const std::vector<double> libres = SommesLignes(m);
  m.Congestion = true;
  if (!CalculeVitessesCongestionnees(m)) return Abandonne(m);
  if (!r.CheminsDeLaValuation()) return Abandonne(m);
  const std::vector<double> congestionnes = SommesLignes(m);
  DonneTempsVitesseMaximale(m);
  m.CalculChemins.Calcul = {};
  // The lengths of the time-shortest paths, Valuation left as it is.
  const bool deuxValeurs = RemplitMatriceArcsMinimauxCircuite(m, "Temps2Distance") && InitialiseMatricesCircuite(m) &&
                           (m.GrapheOriente ? CalculeFloydCircuiteOriente(m) : CalculeFloydCircuiteNonOriente(m));
  if (!deuxValeurs) return Abandonne(m);
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  PourToutesLesLignes(1, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i) {
      const TCheminMinimal* c = m.Chemins.CheMin.Ligne(i);
      double d = 0;
      for (int32_t j = 1; j <= n; ++j) d += c[j].Valeur2;
      v[i] = Rapport(libres[i] - congestionnes[i], d);
    }
  });
  EcritValeurs(m);
  return true;
}

}  // namespace

bool CalculePerteTempsNodale(TModele& m) {
  TMessagesDesPertes r(m);
  return PerteTempsNodale(m, r);
}

bool CalculePerteTempsGlobale(TModele& m) {
  TMessagesDesPertes r(m);
  if (!PerteTempsNodale(m, r)) return false;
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
