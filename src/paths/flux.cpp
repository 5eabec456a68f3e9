#include "paths/flux.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/modele.h"
#include "model/modes.h"
#include "paths/arcs_minimaux.h"
#include "paths/memoire.h"
#include "paths/recuperation.h"

namespace {

constexpr int16_t kTransfert = 20;  // minutes between two modes of the speed classes

// The twelve speed classes, each with the mode of the table that runs at
// that speed: the table's names are not the classes' own, and without the
// second column no mode would ever be charged a transfer.
const char* const kClassesVitesse[12][2] = {
    {"T.G.V. site grande vitesse", "TGV 220"},
    {"T.G.V. site classique", "TGV 120"},
    {"Trains Corails", "Corail 110"},
    {"Autorails", "Autorail 75"},
    {"Autoroute110", "AutoRoute 110 VI"},
    {"VoieExpress90", "VoieExpress 90 VI"},
    {"Rocade50", "Artère Urbaine 50 VI"},
    {"Route70", "Route 70 VI"},
    {"Route60", "Route 60 VI"},
    {"Route50", "Route 50 VI"},
    {"Boulevard35", "Boulevard 35 VI"},
    {"VoieUrbaine25", "Rue 25 VI"},
};

bool EstClasseVitesse(const std::string& nom) {
  for (const auto& c : kClassesVitesse)
    if (nom == c[0] || nom == c[1]) return true;
  return false;
}

std::uint32_t ClePaire(int32_t a, int32_t b) {
  const auto u = static_cast<std::uint16_t>(a < b ? a : b);
  const auto v = static_cast<std::uint16_t>(a < b ? b : a);
  return (static_cast<std::uint32_t>(u) << 16) | v;
}

void ReconstruitIndex(TModele& m) {
  TIndexFlux& x = m.CalculChemins.IndexFlux;
  const TValeurs& v = m.Valeurs;
  x.Positions.clear();
  const int32_t nb = std::min<int32_t>(v.NbFlux, static_cast<int32_t>(v.ListeFlux.size()) - 1);
  for (int32_t k = 1; k <= nb; ++k)
    x.Positions.try_emplace(ClePaire(v.ListeFlux[k].IndiceDe, v.ListeFlux[k].IndiceVers), k);
  x.NbFlux = v.NbFlux;
  x.Donnees = v.ListeFlux.data();
}

// The first record of the pair in either orientation, 0 when none.
int32_t ChercheFlux(TModele& m, int32_t a, int32_t b) {
  TIndexFlux& x = m.CalculChemins.IndexFlux;
  const TValeurs& v = m.Valeurs;
  if (x.NbFlux != v.NbFlux || x.Donnees != v.ListeFlux.data()) ReconstruitIndex(m);
  for (int essai = 0; essai < 2; ++essai) {
    const auto it = x.Positions.find(ClePaire(a, b));
    if (it == x.Positions.end()) return 0;
    const int32_t k = it->second;
    if (k <= v.NbFlux && k < static_cast<int32_t>(v.ListeFlux.size())) {
      const TArcValeur& r = v.ListeFlux[k];
      if ((r.IndiceDe == a && r.IndiceVers == b) || (r.IndiceDe == b && r.IndiceVers == a)) return k;
    }
    ReconstruitIndex(m);  // the list was changed in place
  }
  return 0;
}

// Whether each mode code is of a speed class (1), of another mode (0) or
// not in the table (-1); the first mode of a code wins, as in the look-up.
std::array<int8_t, 65536> ClassesParCode(const TModele& m) {
  std::array<int8_t, 65536> t;
  t.fill(-1);
  for (int k = kNbModes; k >= 1; --k) {
    const TMode& mode = m.TableModes[k];
    if (mode.Code != 0) t[static_cast<std::uint16_t>(mode.Code)] = EstClasseVitesse(mode.Nom) ? 1 : 0;
  }
  return t;
}

}  // namespace

void ConvertitMatriceFluxEnListe(TModele& m) {
  TValeurs& v = m.Valeurs;
  TMatriceDense<float>& f = m.CalculChemins.MatFluxOD;
  const auto n = static_cast<int32_t>(std::min<std::size_t>(static_cast<std::size_t>(m.NbNoeuds), f.N()));
  std::vector<TArcValeur> liste(1);
  if (!v.ListeFlux.empty()) liste[0] = v.ListeFlux[0];
  for (int32_t i = 1; i <= n; ++i) {
    const float* fi = f.Ligne(i);
    for (int32_t j = 1; j <= n; ++j) {
      if (j == i || fi[j] == 0) continue;
      TArcValeur r;
      r.IndiceDe = static_cast<int16_t>(i);
      r.IndiceVers = static_cast<int16_t>(j);
      r.Valeur = fi[j];
      liste.push_back(r);
    }
  }
  const auto nb = static_cast<int32_t>(liste.size()) - 1;
  if (nb > 0) v.ListeFlux = std::move(liste);
  v.NbFlux = nb;
  f.Dimensionne(0);
  m.CalculChemins.IndexFlux = TIndexFlux{};
}

void VideListeFlux(TModele& m) {
  m.Valeurs.ListeFlux.assign(2, TArcValeur{});
  m.Valeurs.NbFlux = 0;
  m.CalculChemins.IndexFlux = TIndexFlux{};
}

void AjouteOuRemplaceFlux(TModele& m, int32_t origine, int32_t destination, double valeur,
                          const std::string& action) {
  TValeurs& v = m.Valeurs;
  if (const int32_t k = ChercheFlux(m, origine, destination)) {
    if (action == "Ajoute")
      v.ListeFlux[k].Valeur += valeur;
    else if (action == "Remplace")
      v.ListeFlux[k].Valeur = valeur;
    return;
  }
  ++v.NbFlux;
  v.ListeFlux.resize(static_cast<std::size_t>(v.NbFlux) + 1);
  TArcValeur& r = v.ListeFlux[v.NbFlux];
  r = TArcValeur{};
  r.IndiceDe = static_cast<int16_t>(origine);
  r.IndiceVers = static_cast<int16_t>(destination);
  r.Valeur = valeur;
  TIndexFlux& x = m.CalculChemins.IndexFlux;
  x.Positions.try_emplace(ClePaire(origine, destination), v.NbFlux);
  x.NbFlux = v.NbFlux;
  x.Donnees = v.ListeFlux.data();
}

std::optional<int16_t> ValeurTransfertEntreModes(TModele& m, int16_t premier, int16_t second) {
  ChercheModeParCode(m, premier, m.ModeTrouve);
  const bool a = EstClasseVitesse(m.ModeTrouve.Nom);
  ChercheModeParCode(m, second, m.ModeTrouve);
  const bool b = EstClasseVitesse(m.ModeTrouve.Nom);
  if (a && b) return kTransfert;
  return std::nullopt;
}

bool CalculeTempsConnexionParArc(TModele& m) {
  if (!AssureTracesCheminsMinimaux(m)) return false;
  const int32_t n = m.NbNoeuds;
  TMatricesChemins& c = m.Chemins;
  struct TCumul {
    int32_t Somme;
    int32_t Nombre;
  };
  if (!MemoireSuffisante(m, TMatriceDense<TCumul>::Octets(static_cast<std::size_t>(n)))) {
    SignaleEchecMatrice(m, kMessageMemoireCheminsMinimaux);
    return false;
  }
  TMatriceDense<TCumul> cumuls(static_cast<std::size_t>(n));

  // The transfer value as ValeurTransfertEntreModes gives it, without its
  // look-ups in the walk: a code the table does not hold takes the class of
  // the mode found last.
  const std::array<int8_t, 65536> classes = ClassesParCode(m);
  bool dernierEstClasse = EstClasseVitesse(m.ModeTrouve.Nom);
  std::optional<int16_t> dernierCode;
  auto classe = [&](int16_t code) {
    const int8_t k = classes[static_cast<std::uint16_t>(code)];
    if (k >= 0) {
      dernierEstClasse = k == 1;
      dernierCode = code;
    }
    return dernierEstClasse;
  };

  std::vector<int16_t> modes(static_cast<std::size_t>(n) + 2);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, "Calcul des temps de connexion par arc...");
    const TPredecesseur* pi = c.MatPrec.Ligne(i);
    const TCheminMinimal* ci = c.CheMin.Ligne(i);
    for (int32_t j = 1; j <= n; ++j) {
      m.NbArcsChemin = 0;
      if (m.Noeuds[i].Code == m.Noeuds[j].Code || EstSansChemin(ci[j].Valeur)) continue;
      int32_t noeud = j;
      int32_t nb = 0;
      // A simple path has fewer than n arcs: the walk ends at the origin, at
      // a predecessor left at 0, or after n steps.
      while (nb < n) {
        const int32_t courant = noeud;
        const TPredecesseur& p = pi[courant];
        noeud = p.Precedent;
        if (noeud < 1 || noeud > n) break;
        modes[++nb] = p.Mode;
        if (nb > 1) {
          const bool arrivee = classe(modes[nb]);
          const bool depart = classe(modes[nb - 1]);
          TCumul& k = cumuls(noeud, courant);
          if (arrivee && depart) k.Somme += kTransfert;
          ++k.Nombre;
        }
        if (noeud == i) break;
      }
      m.NbArcsChemin = nb;
    }
  }
  if (dernierCode) ChercheModeParCode(m, *dernierCode, m.ModeTrouve);

  for (int32_t a = 1; a <= n; ++a) {
    const TCumul* ka = cumuls.Ligne(a);
    TArcMinimal* aa = c.MatArcsMin.Ligne(a);
    for (int32_t b = 1; b <= n; ++b) {
      if (ka[b].Nombre == 0) continue;
      const double moyenne = std::floor(static_cast<double>(ka[b].Somme) / ka[b].Nombre);
      aa[b].Valeur = static_cast<float>(moyenne + aa[b].Valeur);
    }
  }
  return true;
}
