/*
 * Slows road arcs by the ratio of their flow, held in NumeroLigne, to their capacity, using a
 * table of speed-flow rows. It also adds a fixed ferry time and turns daily flows into hourly ones
 * by road group. The FerryAjoute flag is shared between CalculeVitessesCongestionnees and
 * DonneTempsVitesseMaximale, so the ferry minutes are added once and taken off once across
 * repeated runs. The output helpers fill Valeurs per arc and write ArcVal.dat, or write a single
 * value to NoeudVal.dat, opening the editor only after a successful write.
 */
#include "indicators/congestion.h"

#include <array>
#include <string>

#include "model/arc_horaire.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

constexpr int16_t kModeFerry = 2;
constexpr float kMinutesFerry = 15;

// One speed-flow row: its modes, its four bounds and its six factors.
struct TLigneVitesseDebit {
  std::array<int16_t, 3> Modes;
  std::array<double, 4> Bornes;
  std::array<float, 6> Facteurs;
};
// Each row lists the modes sharing it, four ascending bounds on flow / capacity and six factors.
// Factor k applies above bound k-1 up to bound k; the last factor applies only above 1. Each mode
// code appears in one row only.
constexpr std::array<TLigneVitesseDebit, 3> kVitesseDebit{{
    {{6, 61, 63}, {0.318, 0.509, 0.747, 0.916}, {0.86f, 0.81f, 0.77f, 0.66f, 0.43f, 0.33f}},
    {{62, 74, 75}, {0.25, 0.49, 0.6, 0.8}, {0.9f, 0.7f, 0.5f, 0.4f, 0.3f, 0.24f}},
    {{7, 71, 72}, {0.25, 0.4, 0.6, 0.8}, {0.92f, 0.83f, 0.75f, 0.67f, 0.54f, 0.33f}},
}};

// Linear search of the rows; nullptr leaves an arc's speed untouched.
const TLigneVitesseDebit* LigneDuMode(int16_t mode) {
  for (const TLigneVitesseDebit& l : kVitesseDebit)
    for (int16_t c : l.Modes)
      if (c == mode) return &l;
  return nullptr;
}

// When the graph carries train numbers, the flow field of a timetabled arc
// holds its train's number: such an arc has no flow.
bool PorteUnDebit(const TModele& m, const TArc& a) {
  // A zero field means no flow.
  return a.NumeroLigne != 0 && !(m.Options.chkHorairesIdTrains != 0 && EstHoraire(a));
}

// The arc's own capacity wins when nonzero; otherwise the mode's, which is 0 for modes outside
// RendCapaciteMode.
float Capacite(const TArc& a) { return a.Capacite != 0 ? static_cast<float>(a.Capacite) : RendCapaciteMode(a.Mode); }

void EcritEtOuvre(TModele& m, const char* nom, bool (*ecrit)(TModele&, const std::string&)) {
  std::string& f = m.CalculChemins.FichierResultat;
  f = m.RepertoireTravail + "/" + nom;
  if (ecrit(m, f)) OuvreEditeurTexte(m, f);
}

template <class Valeur>
void ValeursParArc(TModele& m, Valeur valeur) {
  TValeurs& v = m.Valeurs;
  v.NbFlux = m.NbArcs;
  // Index 0 is unused so records stay 1-based like Arcs.
  v.ListeFlux.assign(static_cast<std::size_t>(m.NbArcs) + 1, TArcValeur{});
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const TArc& arc = m.Arcs[a];
    TArcValeur& r = v.ListeFlux[a];
    r.IndiceDe = arc.IndiceDe;
    r.IndiceVers = arc.IndiceVers;
    r.Valeur = valeur(arc);
  }
  m.CalculChemins.IndexFlux = TIndexFlux{};
  EcritEtOuvre(m, "ArcVal.dat",
               [](TModele& mo, const std::string& f) { return EcritFichierArcVal(mo, TChoixDispositionArcVal{}, f); });
}

}  // namespace

// A 0 here makes any flow on an arc without its own capacity a refusal in
// CalculeVitessesCongestionnees.
float RendCapaciteMode(int16_t mode) {
  switch (mode) {
    case 6: case 61: case 63: return 1800;
    case 62: case 7: case 74: return 1250;
    case 71: case 72: case 75: return 1000;
    default: return 0;
  }
}

std::optional<float> CalculeFacteurVitesse(int16_t mode, double ratio) {
  const TLigneVitesseDebit* l = LigneDuMode(mode);
  if (l == nullptr) return std::nullopt;
  std::size_t k = 0;
  while (k < l->Bornes.size() && ratio > l->Bornes[k]) ++k;
  // All four bounds passed: ratios up to 1 take factor 4, and ratios above 1 take factor 5 (1.2
  // gives 0.33 for mode 6).
  if (k == l->Bornes.size() && ratio > 1) ++k;
  return l->Facteurs[k];
}

bool CalculeVitessesCongestionnees(TModele& m) {
  // A refusal halfway would leave half the arcs congested and the rest not.
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const TArc& arc = m.Arcs[a];
    if (!PorteUnDebit(m, arc) || Capacite(arc) != 0) continue;
    m.Message = "Erreur fichier ligne " + std::to_string(a) + " : débit non autorisé pour ce mode, veuillez le supprimer";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    return false;
  }
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    TArc& arc = m.Arcs[a];
    if (PorteUnDebit(m, arc) && arc.VitesseMax > 0) {
      // Example: flow 900 over capacity 1800 gives 0.5, so factor 0.81 for mode 6. A maximum of
      // 130 gives 105.3 km/h, and a 10 km arc takes 600 / 105.3 = 5.698 minutes.
      const double r = static_cast<double>(arc.NumeroLigne) / static_cast<double>(Capacite(arc));
      if (const std::optional<float> facteur = CalculeFacteurVitesse(arc.Mode, r)) {
        arc.Vitesse = static_cast<float>(arc.VitesseMax) * *facteur;
        arc.Temps = arc.Longueur * 60.0f / arc.Vitesse;
        // The recomputed time carries no ferry minutes, so the flag is cleared.
        arc.FerryAjoute = false;
      }
    }
    // The flag stops a second run from adding the 15 minutes again.
    if (arc.Mode == kModeFerry && !arc.FerryAjoute) {
      arc.Temps += kMinutesFerry;
      arc.FerryAjoute = true;
    }
  }
  MarqueGrapheModifie(m);
  return true;
}

void ConvertitDebitsJournaliers(TModele& m) {
  const TEtatCongestion& c = m.CongestionRoutiere;
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    TArc& arc = m.Arcs[a];
    if (!PorteUnDebit(m, arc)) continue;
    float p = 0;
    switch (arc.Mode) {
      case 6: case 61: p = c.PourcentageHoraireAutoroutes; break;
      case 74: case 75: case 62: case 63: p = c.PourcentageHoraireUrbain; break;
      case 7: case 71: case 72: p = c.PourcentageHoraireRoutes; break;
      default: continue;
    }
    // Example: 8.5 % of 1000 gives 85.0, so 85 after ArrondiPair.
    arc.NumeroLigne = static_cast<int32_t>(ArrondiPair(static_cast<double>(p) * arc.NumeroLigne / 100.0));
  }
}

void CalculeCongestionGlobale(TModele& m) {
  double s1 = 0, s2 = 0;
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    const TArc& arc = m.Arcs[a];
    // Each product is rounded to float before the double sum. Example: lengths 10 and 20, speeds
    // 100 and 50, both maxima 100: (1000 + 1000) / (1000 + 2000) = 0.667.
    s1 += static_cast<float>(arc.Longueur * arc.Vitesse);
    s2 += static_cast<float>(static_cast<float>(arc.VitesseMax) * arc.Longueur);
  }
  if (s2 == 0) {
    m.Message = "Aucun arc n'a de vitesse maximale : la congestion globale n'est pas définie.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Congestion globale");
    return;
  }
  m.CongestionRoutiere.CongestionGlobale = static_cast<float>(s1 / s2);
  EcritEtOuvre(m, "NoeudVal.dat", [](TModele& mo, const std::string& f) {
    return EcritValeurSeule(mo, mo.CongestionRoutiere.CongestionGlobale, f);
  });
}

void CalculeCongestionLocale(TModele& m) {
  // No maximum speed, no ratio: 0, which the value reader drops. The ratio
  // is a double quotient of the single speed: divided in single precision,
  // 105.3 / 130 would show 0.810000002384186 instead of 0.81000002347506.
  ValeursParArc(m, [](const TArc& a) {
    return a.VitesseMax > 0 ? static_cast<double>(a.Vitesse) / static_cast<double>(a.VitesseMax) : 0.0;
  });
}

void RemplisArcValVitesseReelle(TModele& m) {
  ValeursParArc(m, [](const TArc& a) { return static_cast<double>(a.Vitesse); });
}

void DonneTempsVitesseMaximale(TModele& m) {
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    TArc& arc = m.Arcs[a];
    // Free-flow time replaces any congested time and with it any ferry minutes.
    if (arc.VitesseMax > 0)
      arc.Temps = arc.Longueur * 60.0f / static_cast<float>(arc.VitesseMax);
    else if (arc.FerryAjoute)
      arc.Temps -= kMinutesFerry;
    // Cleared on every arc so the next congestion run adds the ferry time afresh.
    arc.FerryAjoute = false;
  }
  MarqueGrapheModifie(m);
}
