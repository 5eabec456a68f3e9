/*
 * Turns node-value records into one value per working node for the chosen key, sorts the nodes by
 * magnitude, and derives circle size factors, all inside TModele::Valeurs. CalculeValeursNoeuds
 * rebuilds ValeursNoeuds and FacteursCercles as NbNoeuds+1 zeroed slots indexed by node.
 * TrieValeursNoeuds then reorders the slots so slot 1 holds the largest magnitude; after that, a
 * slot's Indice names its node, not its position. DimensionneRonds reads slot 1 as the maximum, so
 * it relies on the sort having run first. The reference maximum is carried between calls in
 * MaximumReference and, for some keys, in Affichage.MaximumValeurs.
 */
#include "thematic/valeurs_noeuds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/modele.h"
#include "thematic/index_codes.h"

namespace {

// Difference of a record as the class colours see it: absolute, or in per
// cent of value 2 (of 1 when value 2 is 0).
float DifferenceClasse(const TEtatStatistiques& s, const TNoeudValeur& r) {
  if (s.ClasseDiffAbs) return r.Valeur1 - r.Valeur2;
  const float d = r.Valeur2 != 0 ? r.Valeur2 : 1.0f;
  // Example: values 30 and 20 give 10 × 100 / 20 = 50 %. Values 5 and 0 divide by 1 and give 500.
  return (r.Valeur1 - r.Valeur2) * 100.0f / d;
}

// Value and class value of a node for the key; false for a key that takes
// no value from the records.
bool ValeursDuMode(const TEtatStatistiques& s, const std::string& cle, const TNoeudValeur& r, float& valeur,
                   float& classe) {
  const bool diff = s.CocheClassesDifférences != 0;
  if (cle == "Valeur1" || cle == "Valeur2") {
    valeur = cle == "Valeur1" ? r.Valeur1 : r.Valeur2;
    classe = diff ? DifferenceClasse(s, r) : 0.0f;
  } else if (cle == "Multiplication") {
    valeur = r.Valeur1 * r.Valeur2;
    classe = 0;
  } else if (cle == "Différences absolues") {
    valeur = r.Valeur1 - r.Valeur2;
    classe = diff ? (s.ClasseDiffAbs ? r.Valeur1 : r.Valeur2) : 0.0f;
  } else if (cle == "Différences relatives") {
    // A record whose value 2 is 0 gets a relative difference of 0, not a division by zero.
    valeur = r.Valeur2 != 0 ? (r.Valeur1 - r.Valeur2) * 100.0f / r.Valeur2 : 0.0f;
    // When the difference classes are off, the class value is the relative difference itself.
    classe = diff ? DifferenceClasse(s, r) : valeur;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CalculeValeursNoeuds(TModele& m, const std::string& cle) {
  TValeurs& v = m.Valeurs;
  const int32_t n = std::max<int32_t>(m.NbNoeuds, 0);
  // Slots are reset on every call. A node that no record reaches keeps Indice 0 and zero values.
  v.ValeursNoeuds.assign(static_cast<std::size_t>(n) + 1, TNoeudValeur{});
  v.FacteursCercles.assign(static_cast<std::size_t>(n) + 1, 0.0f);

  if (cle == "Populations") {
    for (int32_t j = 1; j <= n; ++j) {
      v.ValeursNoeuds[j].Indice = static_cast<int16_t>(j);
      v.ValeursNoeuds[j].Valeur = static_cast<float>(m.Noeuds[j].Population);
    }
    return;
  }

  const TIndexCodes index(m.Noeuds, n);
  // The count is bounded by the records actually held, so a stale count cannot read past the
  // table.
  const int32_t nbRecords = std::min<int32_t>(v.NbNoeudsVal1, static_cast<int32_t>(v.NoeudsVal.size()) - 1);
  int32_t trouves = 0;
  float valeur = 0, classe = 0;
  for (int32_t i = 1; i <= nbRecords; ++i) {
    const TNoeudValeur& r = v.NoeudsVal[i];
    // An unknown key stops at the first record and leaves the tables zeroed; the missing-nodes
    // panel text is skipped as well.
    if (!ValeursDuMode(v.Statistiques, cle, r, valeur, classe)) return;
    // A code at two nodes gives its value to the lower index only; two
    // records of one code give the node the later one.
    const int32_t j = index.Premier(r.Code);
    if (j == 0) continue;
    // This counts matched records of file 1, not distinct nodes, so two records of one code count
    // twice.
    ++trouves;
    TNoeudValeur& e = v.ValeursNoeuds[j];
    e.Indice = static_cast<int16_t>(j);
    e.Valeur = valeur;
    e.ValeurClasse = classe;
  }

  if (cle == "Valeur1" || cle == "Valeur2") {
    const bool un = cle == "Valeur1";
    const int32_t total = un ? v.NbNoeudsValLus : v.NbNoeudsVal2;
    // Example: 120 records read with 110 matched posts "10 sur 120 noeuds valeurs 1 non trouvés"
    // in panel 5.
    if (trouves < total)
      m.Plateforme.TextePanneau(5, std::to_string(total - trouves) + " sur " + std::to_string(total) +
                                       (un ? " noeuds valeurs 1 non trouvés" : " noeuds valeurs 2 non trouvés"));
  }
}

void TrieValeursNoeuds(TModele& m) {
  TValeurs& v = m.Valeurs;
  const int32_t n = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(v.ValeursNoeuds.size()) - 1);
  if (n < 2) return;
  std::vector<int32_t> ordre(n);
  std::iota(ordre.begin(), ordre.end(), 1);
  // A value that is not a number stands last, like the smallest magnitude.
  auto grandeur = [&](int32_t i) {
    const float x = v.ValeursNoeuds[i].Valeur;
    // Magnitudes are never negative, so −1 sorts a NaN below every real value.
    return std::isnan(x) ? -1.0f : std::fabs(x);
  };
  std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) { return grandeur(a) > grandeur(b); });
  // The factors are permuted only when the table covers every slot; otherwise they are left
  // untouched.
  const bool avecFacteurs = static_cast<int32_t>(v.FacteursCercles.size()) > n;
  std::vector<TNoeudValeur> valeurs(n + 1);
  std::vector<float> facteurs(avecFacteurs ? n + 1 : 0);
  for (int32_t p = 1; p <= n; ++p) {
    valeurs[p] = v.ValeursNoeuds[ordre[p - 1]];
    if (avecFacteurs) facteurs[p] = v.FacteursCercles[ordre[p - 1]];
  }
  std::copy(valeurs.begin() + 1, valeurs.end(), v.ValeursNoeuds.begin() + 1);
  if (avecFacteurs) std::copy(facteurs.begin() + 1, facteurs.end(), v.FacteursCercles.begin() + 1);
}

void DimensionneRonds(TModele& m, const std::string& cle) {
  TValeurs& v = m.Valeurs;
  const TEtatStatistiques& s = v.Statistiques;
  try {
    auto premiere = [&]() -> float {
      // With no node slot, the throw reaches the handler below and shows the box instead of
      // reading past the table.
      if (v.ValeursNoeuds.size() < 2) throw std::out_of_range("pas de valeur");
      return std::fabs(v.ValeursNoeuds[1].Valeur);
    };
    float& M = v.MaximumReference;
    // Locked scales keep the maximum of the first drawing of their kind.
    auto verrouillee = [&](float& maximum, int blindage) {
      if (maximum == 0) {
        maximum = premiere();
        M = maximum;
      } else {
        // With the lock off, the current maximum is used for this drawing, but the stored one is
        // kept.
        M = blindage != 0 ? maximum : premiere();
      }
    };
    if (cle == "Valeur2") {
      // When no maximum is stored, M keeps its previous value, so value 2 is drawn on the last
      // scale used.
      if (m.Affichage.MaximumValeurs != 0) M = static_cast<float>(m.Affichage.MaximumValeurs);
    } else if (cle == "Valeur1") {
      M = premiere();
      // Storing file 1's maximum makes a later "Valeur2" drawing share its scale.
      m.Affichage.MaximumValeurs = M;
    } else if (cle == "Populations") {
      M = m.Affichage.MaximumValeurs != 0 ? static_cast<float>(m.Affichage.MaximumValeurs) : premiere();
    } else if (cle == "Différences absolues") {
      verrouillee(v.MaximumDiffAbsolues, s.BlindageEchDifAbs);
    } else if (cle == "Différences relatives") {
      verrouillee(v.MaximumDiffRelatives, s.BlindageEchDifRel);
    } else {
      M = premiere();
    }
    // A zero maximum would divide by zero below.
    if (M == 0) M = 1;

    // Maxima between 50 and 1000 share one scale: the factors are the
    // values; outside it the largest value gets the factor 1000.
    const int32_t n = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(v.ValeursNoeuds.size()) - 1);
    if (static_cast<int32_t>(v.FacteursCercles.size()) <= n) v.FacteursCercles.resize(n + 1, 0.0f);
    for (int32_t i = 1; i <= n; ++i) {
      const float x = v.ValeursNoeuds[i].Valeur;
      float f = 0;
      // Example: M = 20 and x = 5 give 250; M = 4000 and x = 1000 give 250. A negative M matches
      // no branch and leaves every factor at 0.
      if (M >= 0 && M <= 50)
        f = x * 1000.0f / M;
      else if (M > 50 && M <= 1000)
        f = x;
      else if (M > 1000)
        f = x * 1000.0f / M;
      v.FacteursCercles[i] = f;
    }
  } catch (const std::exception&) {
    m.Message = "Erreur dans le dimensionnement des ronds";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  }
}
