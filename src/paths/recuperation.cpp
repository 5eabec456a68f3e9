#include "paths/recuperation.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "model/modele.h"
#include "paths/comparaison.h"
#include "paths/pool_calcul.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

const char* const kLibelle = "Récupération du tracé des chemins minimaux...";
const char* const kTitre = "Tracés des chemins minimaux";
const char* const kMessageSansCalcul =
    "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
    "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).";
const char* const kMessageDeuxValeurs =
    "Les tracés des chemins minimaux ne se récupèrent pas après un calcul en valuation \"Distance2Temps\".\n"
    "Lancez un calcul en valuation \"Temps\" ou \"Distance\".";
// The timetable times include the waits: no predecessor follows from them.
const char* const kMessageHoraires =
    "Les tracés des chemins minimaux ne se récupèrent pas après un calcul sur horaires.\n"
    "Lancez un calcul en valuation \"Temps\" ou \"Distance\".";

constexpr int32_t kEtapesMax = 1000;  // longest path the extraction lists
constexpr double kEcartCentieme = 0.011;  // a hundredth, and the texts' rounding

// Where the numbers alone tell that two values differ by a hundredth.
bool DansLeDomaineDesCles(double v) { return v >= 0 && v < 1e9; }

// Whether MatPrec may be completed or walked: it must come from a plain or
// timetable run on the graph in use, with MatArcsMin as that run had it.
const char* RaisonRefus(const TModele& m) {
  const TCalculEffectue& e = m.CalculChemins.Calcul;
  const TMatricesChemins& c = m.Chemins;
  const auto cote = static_cast<std::size_t>(m.NbNoeuds) + 1;
  if (e.Valuation == "Distance2Temps") return kMessageDeuxValeurs;
  if (e.Valuation == "Horaires") return kMessageHoraires;
  if (e.Valuation.empty() || e.NbNoeuds != m.NbNoeuds || c.MatPrec.Cote() != cote || c.CheMin.Cote() != cote ||
      c.MatArcsMin.Cote() != cote || c.MatArcsMin.Generation() != e.GenerationArcsMin)
    return kMessageSansCalcul;
  return nullptr;
}

struct TArcEntrant {
  int32_t Origine;
  float Valeur;
  int16_t Mode;
};

// The direct arcs arriving at each node, by increasing origin: the only
// candidates for the last step of a path, so the search per pair runs over
// a handful of arcs rather than over every node.
struct TArcsEntrants {
  std::vector<int32_t> Debut;  // arcs of node j: Debut[j] .. Debut[j + 1] - 1
  std::vector<TArcEntrant> Arcs;
};

TArcsEntrants ListeArcsEntrants(const TMatriceDense<TArcMinimal>& a, int32_t n) {
  TArcsEntrants e;
  e.Debut.assign(static_cast<std::size_t>(n) + 2, 0);
  for (int32_t k = 1; k <= n; ++k) {
    const TArcMinimal* ak = a.Ligne(k);
    for (int32_t j = 1; j <= n; ++j)
      if (ak[j].Valeur != 0) ++e.Debut[j + 1];
  }
  for (int32_t j = 1; j <= n; ++j) e.Debut[j + 1] += e.Debut[j];
  e.Arcs.resize(static_cast<std::size_t>(e.Debut[n + 1]));
  std::vector<int32_t> place(e.Debut.begin(), e.Debut.end());
  for (int32_t k = 1; k <= n; ++k) {
    const TArcMinimal* ak = a.Ligne(k);
    for (int32_t j = 1; j <= n; ++j)
      if (ak[j].Valeur != 0) e.Arcs[place[j]++] = TArcEntrant{k, ak[j].Valeur, ak[j].Mode};
  }
  return e;
}

// Row i of MatPrec. The path to k is read as 0 when k is the origin: a
// path from a node to itself costs nothing, whatever an indicator has
// since written on the diagonal of CheMin.
void RecupereLigne(int32_t i, int32_t n, const TCheminMinimal* ci, TPredecesseur* pi, const TArcsEntrants& e) {
  for (int32_t j = 1; j <= n; ++j) {
    TPredecesseur& p = pi[j];
    if (j == i) {
      p.Precedent = static_cast<int16_t>(i);
      p.Valeur = 1.0f;
      continue;
    }
    const double v = ci[j].Valeur;
    if (EstSansChemin(v)) {
      p = TPredecesseur{};
      continue;
    }
    // The key of the path value, made once a candidate comes near it.
    int64_t cle = 0;
    bool cleFaite = false;
    const TArcEntrant* egal = nullptr;
    const TArcEntrant* proche = nullptr;
    double ecart = std::numeric_limits<double>::infinity();
    for (int32_t q = e.Debut[j]; q < e.Debut[j + 1]; ++q) {
      const TArcEntrant& a = e.Arcs[q];
      const double vk = a.Origine == i ? 0.0 : ci[a.Origine].Valeur;
      if (EstSansChemin(vk)) continue;
      const double s = vk + static_cast<double>(a.Valeur);
      const double d = std::fabs(s - v);
      // Two values a hundredth or more apart never show the same hundredth,
      // which spares the key of most candidates.
      if (d < kEcartCentieme || !DansLeDomaineDesCles(s) || !DansLeDomaineDesCles(v)) {
        if (!cleFaite) {
          cle = CentiemesAuMotif(v, false);
          cleFaite = true;
        }
        if (CentiemesAuMotif(s, false) == cle) {
          egal = &a;
          break;
        }
      }
      // Floyd kept each path value rounded to single precision while the
      // sum here is exact: where a hundredth boundary falls between the
      // two, the arc whose sum lies nearest is the one the path ends with.
      if (d < ecart) {
        ecart = d;
        proche = &a;
      }
    }
    const TArcEntrant* choisi = egal ? egal : proche;
    p = choisi ? TPredecesseur{static_cast<int16_t>(choisi->Origine), choisi->Mode, choisi->Valeur} : TPredecesseur{};
  }
}

void EcritNombre4(std::string& ligne, int32_t v) {
  if (v >= 0 && v <= 9999) {
    char t[5] = {static_cast<char>('0' + v / 1000), static_cast<char>('0' + v / 100 % 10),
                 static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10), 0};
    ligne.append(t, 4);
  } else {
    ligne += FormatNombre(v, "0000");
  }
}

}  // namespace

bool RecupereTracesCheminsMinimaux(TModele& m) {
  if (const char* raison = RaisonRefus(m)) {
    m.Message = raison;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, kTitre);
    return false;
  }
  TMatricesChemins& c = m.Chemins;
  const int32_t n = m.NbNoeuds;
  TArcsEntrants entrants;
  {
    TSablier sablier(m.Plateforme);
    entrants = ListeArcsEntrants(c.MatArcsMin, n);
  }
  if (n > 0) AfficheTempsDeCalcul(m, n, 0, kLibelle);
  {
    TPoolCalcul pool;
    std::atomic<int32_t> suivante{1};
    std::atomic<int32_t> faites{0};
    pool.Execute([&](int numero) {
      for (int32_t i; (i = suivante.fetch_add(1)) <= n;) {
        RecupereLigne(i, n, c.CheMin.Ligne(i), c.MatPrec.Ligne(i), entrants);
        const int32_t f = faites.fetch_add(1) + 1;
        // Only the calling thread talks to the user.
        if (numero == 0 && f > 1 && f < n) AfficheTempsDeCalcul(m, n, f, kLibelle);
      }
    });
  }
  if (n > 0) AfficheTempsDeCalcul(m, n, n, kLibelle);
  m.CalculChemins.Calcul.TracesRecuperes = true;
  return true;
}

bool AssureTracesCheminsMinimaux(TModele& m) {
  if (m.CalculChemins.Calcul.TracesRecuperes && !RaisonRefus(m)) return true;
  return RecupereTracesCheminsMinimaux(m);
}

void ExtraitCheminMinimal(TModele& m, int32_t origine, int32_t destination, int32_t& nombre) {
  m.ArcsChemin.assign(2, TArc{});
  nombre = 0;
  const int32_t n = m.NbNoeuds;
  const TMatricesChemins& c = m.Chemins;
  const auto cote = static_cast<std::size_t>(n) + 1;
  if (origine < 1 || origine > n || destination < 1 || destination > n || c.MatPrec.Cote() != cote) return;
  if (m.Noeuds[origine].Code == m.Noeuds[destination].Code) return;
  if (c.CheMin.Cote() == cote && EstSansChemin(c.CheMin(origine, destination).Valeur)) return;
  int32_t noeud = destination;
  while (nombre < kEtapesMax) {
    const TPredecesseur& p = c.MatPrec(origine, noeud);
    const int32_t precedent = p.Precedent;
    // A cell the recovery has not completed points nowhere.
    if (precedent < 1 || precedent > n) break;
    ++nombre;
    if (static_cast<int32_t>(m.ArcsChemin.size()) < nombre + 1) m.ArcsChemin.resize(nombre + 1);
    TArc& a = m.ArcsChemin[nombre];
    a.dblCodeDe = m.Noeuds[noeud].Code;
    a.dblCodeVers = m.Noeuds[precedent].Code;
    a.Mode = p.Mode;
    a.Temps = p.Valeur;
    noeud = precedent;
    if (precedent == origine) break;
  }
}

bool EcritFichierMatricePredecesseurs(TModele& m, const std::string& chemin) {
  const int32_t n = m.NbNoeuds;
  const TMatriceDense<TPredecesseur>& prec = m.Chemins.MatPrec;
  if (prec.Cote() != static_cast<std::size_t>(n) + 1) {
    m.Message = kMessageSansCalcul;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, kTitre);
    return false;
  }
  TSablier sablier(m.Plateforme);
  // The names, ten characters each, in the file's encoding once for all.
  std::vector<std::string> noms(static_cast<std::size_t>(n) + 1, std::string(10, ' '));
  for (int32_t i = 1; i <= n; ++i) noms[i] = Utf8VersCp1252(TexteFixe(m.Noeuds[i].Nom, 10));
  const std::string blancs(10, ' ');
  TFichierSortie f(chemin);
  if (f.Ouvert()) {
    std::string ligne;
    for (int32_t i = 1; i <= n; ++i) {
      const TPredecesseur* pi = prec.Ligne(i);
      for (int32_t j = 1; j <= n; ++j) {
        const TPredecesseur& p = pi[j];
        ligne.clear();
        ligne += noms[i];
        ligne += "  ";
        ligne += noms[j];
        ligne += "  ";
        EcritNombre4(ligne, p.Precedent);
        ligne += "  ";
        ligne += (p.Precedent >= 1 && p.Precedent <= n) ? noms[p.Precedent] : blancs;
        ligne += "  ";
        EcritNombre4(ligne, p.Mode);
        ligne += "  ";
        ligne += StrSimple(p.Valeur);
        f.LigneOctets(ligne);
      }
    }
    if (f.Termine()) return true;
  }
  m.Message = "Impossible d'écrire le fichier de résultats : " + chemin + "\r" + f.Raison();
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  return false;
}
