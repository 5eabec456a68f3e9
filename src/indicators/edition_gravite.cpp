/*
 * Lets the user pick one view of the gravity attractions in a form, then writes it and sends it to
 * an output. ClicFichGrav keeps the option buttons of each frame exclusive and shows, hides or
 * clears the controls that depend on them. menEditionFichGravit_Click shows the form, has LitChoix
 * turn its choices into a TEdition (file name, layout and a filler closure), runs the filler, then
 * writes a node-value or arc-value file in the working folder. The two TChoix tables map each file
 * option to its files and fillers. Everything is read from TEtatFichGrav and the node positions
 * kept in m.Editeurs.ListesNoeuds.
 */
#include "indicators/edition_gravite.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "indicators/commandes_gravite.h"
#include "indicators/etat_fichgrav.h"
#include "indicators/gravite_listes.h"
#include "indicators/gravite_noyaux.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

// The option buttons of one frame exclude one another.
const std::vector<std::vector<std::string>> kCadresOptions = {
    {"NoeudVal", "ArcVal"},
    {"NVFichAttAbs", "NVFichAttRel"},
    {"FichSomAttAbs", "FichNVAttAbsGén", "FichNVAttAbsRes"},
    {"FichNVAttRelGén", "FichNVAttRelRes"},
    {"AVFichAttAbs", "AVFichAttRel"},
    {"FichAV3AttAbs", "FichAVAttAbsGén", "FichAVAttAbsRes"},
    {"FichAV3AttRel", "FichAVAttRelGén", "FichAVAttRelRes"},
};

// Writes every name given, adding it when missing; since Visible treats a missing name as shown,
// only an explicit false hides a control.
void Montre(TEtatFichGrav& e, std::initializer_list<const char*> noms, bool visible) {
  for (const char* n : noms) e.Visibles[n] = visible;
}

void Coche(TEtatFichGrav& e, std::initializer_list<const char*> noms, bool valeur) {
  for (const char* n : noms) e.Valeurs[n] = valeur;
}

// Clears the six arc-value file options of both frames, so a file chosen under the other kind of
// attraction cannot be picked up later by PremierChoisi. It also hides the node lists until a file
// is chosen.
void ClicArcValeur(TEtatFichGrav& e, bool absolu) {
  Coche(e, {"FichAV3AttAbs", "FichAVAttAbsGén", "FichAVAttAbsRes", "FichAV3AttRel", "FichAVAttRelGén",
            "FichAVAttRelRes"},
        false);
  Montre(e, {"AVAttAbsAttRel"}, true);
  e.Visibles["AVAttAbs"] = absolu;
  e.Visibles["AVAttRel"] = !absolu;
  Montre(e, {"Noeud2", "Noeud3", "AVAttAbsHorsAutoAtt", "ListeAValGrav1", "ListeAValGrav2", "ListeAValGrav3"},
         false);
  Coche(e, {"Noeud2", "Noeud3", "AVAttAbsHorsAutoAtt"}, false);
}

// A one-node arc file: the first list and its self-attraction box shown, the second and third
// nodes hidden and unticked, so older Noeud2/Noeud3 ticks cannot make LitChoix ask for more nodes.
void ClicArcUnNoeud(TEtatFichGrav& e, const char* horsAutoAtt) {
  Montre(e, {"Noeud2", "ListeAValGrav1", horsAutoAtt}, true);
  Montre(e, {"Noeud3", "ListeAValGrav2", "ListeAValGrav3"}, false);
  Coche(e, {"Noeud2", "Noeud3", horsAutoAtt}, false);
}

// The three principal attractions need no node, so every list and the self-attraction box are
// hidden.
void ClicTroisPrincipales(TEtatFichGrav& e, const char* horsAutoAtt) {
  Montre(e, {"Noeud2", "Noeud3", horsAutoAtt, "ListeAValGrav1", "ListeAValGrav2", "ListeAValGrav3"}, false);
  Coche(e, {"Noeud2", "Noeud3"}, false);
}

// One line of the edition's tables: the option, the self-attraction box
// that picks the second file and filler, and the files and fillers.
template <class Remplisseur>
struct TChoix {
  const char* Option;
  const char* CaseHorsAutoAtt;  // nullptr: the option has none
  const char* FichierHors;
  Remplisseur RemplisHors;
  const char* Fichier;
  Remplisseur Remplis;
  // False means LitChoix asks for no node; for arc values such a row is filled by RemplisAV3Att,
  // which is why its fillers are nullptr.
  bool NoeudRequis;
};

using TRemplisNV = void (*)(TModele&, int32_t);
using TRemplisAV = void (*)(TModele&, int32_t, int32_t, int32_t);

// The lambda adapts RemplisNVSomAttAbs to the one-node signature, ignoring the node.
const TChoix<TRemplisNV> kChoixNoeudValeur[] = {
    {"FichSomAttAbs", nullptr, nullptr, nullptr, "NVSAA000.xls", [](TModele& m, int32_t) { RemplisNVSomAttAbs(m); },
     false},
    {"FichNVAttAbsGén", "NVAttAbsHorsAutoAtt", "NVAAGHA0.xls", RemplisNVAttAbsGenHorsAutoAtt, "NVAAG000.xls",
     RemplisNVAttAbsGen, true},
    {"FichNVAttAbsRes", "NVAttAbsHorsAutoAtt", "NVAARHA0.xls", RemplisNVAttAbsResHorsAutoAtt, "NVAAR000.xls",
     RemplisNVAttAbsRes, true},
    {"FichNVAttRelGén", "NVAttRelHorsAutoAtt", "NVARGHA0.xls", RemplisNVAttRelGenHorsAutoAtt, "NVARG000.xls",
     RemplisNVAttRelGen, true},
    {"FichNVAttRelRes", "NVAttRelHorsAutoAtt", "NVARRHA0.xls", RemplisNVAttRelResHorsAutoAtt, "NVARR000.xls",
     RemplisNVAttRelRes, true},
};

const TChoix<TRemplisAV> kChoixArcValeur[] = {
    {"FichAV3AttAbs", nullptr, nullptr, nullptr, "AV3AA000.xls", nullptr, false},
    {"FichAVAttAbsGén", "AVAttAbsHorsAutoAtt", "AVAAGHA0.xls", RemplisAVAttAbsGenHorsAutoAtt, "AVAAG000.xls",
     RemplisAVAttAbsGen, true},
    {"FichAVAttAbsRes", "AVAttAbsHorsAutoAtt", "AVAARHA0.xls", RemplisAVAttAbsResHorsAutoAtt, "AVAAR000.xls",
     RemplisAVAttAbsRes, true},
    {"FichAV3AttRel", nullptr, nullptr, nullptr, "AV3AR000.xls", nullptr, false},
    {"FichAVAttRelGén", "AVAttRelHorsAutoAtt", "AVAREHA0.xls", RemplisAVAttRelGenHorsAutoAtt, "AVARE000.xls",
     RemplisAVAttRelGen, true},
    {"FichAVAttRelRes", "AVAttRelHorsAutoAtt", "AVARRHA0.xls", RemplisAVAttRelResHorsAutoAtt, "AVARR000.xls",
     RemplisAVAttRelRes, true},
};

// Table order decides: when options of several frames are still chosen, the earliest chosen row
// wins; nullptr when none is.
template <class Remplisseur, std::size_t N>
const TChoix<Remplisseur>* PremierChoisi(const TEtatFichGrav& e, const TChoix<Remplisseur> (&table)[N]) {
  for (const auto& c : table)
    if (e.Choisi(c.Option)) return &c;
  return nullptr;
}

// The node at a list's position; the blank first entry, no selection or a
// position from an older graph give 0.
int32_t NoeudDeLaListe(const TModele& m, int32_t position) {
  // With NbNoeuds = 10, position 0 (the blank entry) or 12 gives 0, position 7 gives node 7.
  return position >= 1 && position <= m.NbNoeuds ? position : 0;
}

void AvertitEdition(TModele& m, const std::string& texte) {
  m.Message = texte;
  // The text is kept in m.Message as well as shown.
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, kTitreFichGrav);
}

const char* const kNoeudManquant = "Choisissez un noeud dans la liste.";

// What the edition writes once the choice is known, and how the spreadsheet
// lays an arc-value file out.
struct TEdition {
  std::string Fichier;
  bool NoeudValeur = false;
  // Passed to the layout as both FichAVAttAbsGén and FichAVAttRelGén.
  bool Generees = false;  // the destination names the spreadsheet's rows
  // Fills the model's value lists; false stops the edition before anything is written.
  std::function<bool()> Remplis;
};

// The choice made in the form, or a message saying what is missing.
bool LitChoix(TModele& m, const TEtatFichGrav& e, TEdition& ed) {
  const TListesNoeuds& l = m.Editeurs.ListesNoeuds;
  if (e.Choisi("NoeudVal")) {
    const auto* c = PremierChoisi(e, kChoixNoeudValeur);
    if (c == nullptr) {
      AvertitEdition(m, "Choisissez le type de noeud-valeur à éditer.");
      return false;
    }
    // The node is read even when not required; only required rows reject 0.
    const int32_t k = NoeudDeLaListe(m, l.ListeNValGrav);
    if (c->NoeudRequis && k == 0) {
      AvertitEdition(m, kNoeudManquant);
      return false;
    }
    // A ticked self-attraction box selects the second file and filler; rows without a box always
    // take Fichier.
    const bool hors = c->CaseHorsAutoAtt != nullptr && e.Choisi(c->CaseHorsAutoAtt);
    ed.Fichier = hors ? c->FichierHors : c->Fichier;
    ed.NoeudValeur = true;
    // m is captured by reference and k and the filler by value, so ed must not outlive m.
    ed.Remplis = [&m, k, r = hors ? c->RemplisHors : c->Remplis] {
      r(m, k);
      return true;
    };
    return true;
  }
  if (e.Choisi("ArcVal")) {
    const auto* c = PremierChoisi(e, kChoixArcValeur);
    if (c == nullptr) {
      AvertitEdition(m, "Choisissez le type d'arc-valeur à éditer.");
      return false;
    }
    const bool hors = c->CaseHorsAutoAtt != nullptr && e.Choisi(c->CaseHorsAutoAtt);
    ed.Fichier = hors ? c->FichierHors : c->Fichier;
    ed.Generees = std::string(c->Option) == "FichAVAttAbsGén" || std::string(c->Option) == "FichAVAttRelGén";
    if (!c->NoeudRequis) {
      const bool relatif = std::string(c->Option) == "FichAV3AttRel";
      ed.Remplis = [&m, relatif] {
        if (RemplisAV3Att(m, relatif)) return true;
        AvertitEdition(m, "Les trois principales attractions n'ont pas été calculées.");
        return false;
      };
      return true;
    }
    const int32_t k1 = NoeudDeLaListe(m, l.ListeAValGrav1);
    // An unticked Noeud2 passes node 0 to the filler for the absent second node.
    const int32_t k2 = e.Choisi("Noeud2") ? NoeudDeLaListe(m, l.ListeAValGrav2) : 0;
    const int32_t k3 = e.Choisi("Noeud3") ? NoeudDeLaListe(m, l.ListeAValGrav3) : 0;
    // For example, Noeud2 ticked with list 2 still on its blank entry gives k2 = 0 and the
    // warning.
    if (k1 == 0 || (e.Choisi("Noeud2") && k2 == 0) || (e.Choisi("Noeud3") && k3 == 0)) {
      AvertitEdition(m, kNoeudManquant);
      return false;
    }
    ed.Remplis = [&m, k1, k2, k3, r = hors ? c->RemplisHors : c->Remplis] {
      r(m, k1, k2, k3);
      return true;
    };
    return true;
  }
  AvertitEdition(m, "Choisissez le format du résultat : Noeud - Valeur ou Arc - Valeur.");
  return false;
}

void EnvoieSortie(TModele& m, const std::string& sortie, const std::string& chemin) {
  if (sortie == "Fichier") {
    OuvreEditeurTexte(m, chemin);
  } else if (sortie == "Graphique") {
    if (!m.Plateforme.EnvoieTableur(chemin)) AvertitEdition(m, "Erreur de l'appel au tableur externe.\r" + chemin);
  } else if (sortie == "Vyr") {
    // The program comes from the settings file, with blanks removed; an empty name is reported
    // like a failed launch.
    const std::string programme = SansBlancs(LitIni(m, "Général", "ProgrammeCartographie"));
    // Any other value, such as "Annule", sends nothing.
    if (programme.empty() || !m.Plateforme.LanceProgramme(programme, {chemin}))
      AvertitEdition(m,
              "Erreur de l'appel au programme de cartographie externe.\r"
              "Indiquez-le dans le fichier de réglages (section Général, clé ProgrammeCartographie).");
  }
}

}  // namespace

// An option button sets every option of its frame, itself true and the others false; a name in no
// frame is a check box and takes coche.
void ClicFichGrav(TEtatFichGrav& e, const std::string& nom, bool coche) {
  bool option = false;
  for (const auto& cadre : kCadresOptions)
    for (const std::string& n : cadre)
      if (n == nom) {
        option = true;
        for (const std::string& autre : cadre) e.Valeurs[autre] = autre == nom;
      }
  if (!option) e.Valeurs[nom] = coche;

  if (nom == "NoeudVal" || nom == "ArcVal") {
    e.Visibles["cadreNoeudValeur"] = nom == "NoeudVal";
    e.Visibles["ArcValeur"] = nom == "ArcVal";
  } else if (nom == "NVFichAttAbs" || nom == "NVFichAttRel") {
    e.Visibles["NVAttAbs"] = nom == "NVFichAttAbs";
    e.Visibles["NVAttRel"] = nom == "NVFichAttRel";
    // Switching between absolute and relative hides the node list until a file of the new frame is
    // chosen.
    e.Visibles["ListeNValGrav"] = false;
  } else if (nom == "FichSomAttAbs") {
    Montre(e, {"ListeNValGrav", "NVAttAbsHorsAutoAtt"}, false);
  } else if (nom == "FichNVAttAbsGén" || nom == "FichNVAttAbsRes") {
    Montre(e, {"ListeNValGrav", "NVAttAbsHorsAutoAtt"}, true);
    Coche(e, {"NVAttAbsHorsAutoAtt"}, false);
  } else if (nom == "FichNVAttRelGén" || nom == "FichNVAttRelRes") {
    Montre(e, {"ListeNValGrav", "NVAttRelHorsAutoAtt"}, true);
    Coche(e, {"NVAttRelHorsAutoAtt"}, false);
  } else if (nom == "AVFichAttAbs" || nom == "AVFichAttRel") {
    ClicArcValeur(e, nom == "AVFichAttAbs");
  } else if (nom == "FichAV3AttAbs") {
    ClicTroisPrincipales(e, "AVAttAbsHorsAutoAtt");
  } else if (nom == "FichAV3AttRel") {
    ClicTroisPrincipales(e, "AVAttRelHorsAutoAtt");
  } else if (nom == "FichAVAttAbsGén" || nom == "FichAVAttAbsRes") {
    ClicArcUnNoeud(e, "AVAttAbsHorsAutoAtt");
  } else if (nom == "FichAVAttRelGén" || nom == "FichAVAttRelRes") {
    ClicArcUnNoeud(e, "AVAttRelHorsAutoAtt");
  } else if (nom == "Noeud2") {
    // Unticking Noeud2 also hides list 3 and unticks Noeud3, so a hidden Noeud3 cannot still
    // require a node.
    if (coche) {
      Montre(e, {"ListeAValGrav2", "Noeud3"}, true);
    } else {
      Montre(e, {"ListeAValGrav2", "ListeAValGrav3", "Noeud3"}, false);
      Coche(e, {"Noeud3"}, false);
    }
  } else if (nom == "Noeud3") {
    e.Visibles["ListeAValGrav3"] = coche;
  }
}

void SortieFichGrav(TEtatFichGrav& e, const std::string& choix) { e.ChoixSortieGravite = choix; }

// Always only warns: no spreadsheet object is used.
void Commande1_Click(TModele& m) { AvertitEdition(m, "L'objet tableur n'est pas disponible sur ce système."); }

bool RemplisAV3Att(TModele& m, bool relatif) {
  const TResultatsGravite& r = m.Gravite.Resultats;
  const int32_t n = m.NbNoeuds;
  // The ranking must cover the current node count: with n = 10 it must hold 44 entries; otherwise
  // the list is left untouched.
  if (r.PrincipalesAttractions.size() != (static_cast<std::size_t>(n) + 1) * 4) return false;
  auto& liste = m.Valeurs.ListeFlux;
  // Element 0 is a blank record, so the list is used from 1 and NbFlux is its size minus one.
  liste.assign(1, TArcValeur{});
  std::vector<int32_t> rangs(4);
  for (int32_t k = 1; k <= n; ++k) {
    // The row's total as the ranking took it, a sum in single precision.
    const double somme = relatif ? TroisPrincipales(r.MatAttractions.Ligne(k), n, rangs.data()) / 100.0 : 0.0;
    for (int rang = 1; rang <= 3; ++rang) {
      const int32_t cible = r.Principale(k, rang);
      // Rows with fewer than three positive attractions give fewer records.
      if (cible == 0) continue;
      TArcValeur a;
      a.IndiceDe = static_cast<int16_t>(k);
      a.IndiceVers = static_cast<int16_t>(cible);
      const double valeur = r.MatAttractions(k, cible);
      // A zero row total gives 0 rather than a division by zero.
      a.Valeur = !relatif ? valeur : somme == 0 ? 0.0 : valeur / somme;
      liste.push_back(a);
    }
  }
  m.Valeurs.NbFlux = static_cast<int32_t>(liste.size()) - 1;
  // The flow list was replaced, so any index built on the old one is reset.
  m.CalculChemins.IndexFlux = TIndexFlux{};
  return true;
}

void menEditionFichGravit_Click(TModele& m) {
  if (!GraviteDuGrapheCalculee(m, "Attractions")) return;
  TEtatFichGrav& e = m.Gravite.FichGrav;
  // No form, no choice: nothing is written.
  e.ChoixSortieGravite = "Annule";
  Appelle(e.MontreModal);
  // Only a closing output button replaces "Annule"; the cancel button, or a form that never
  // showed, ends here.
  if (e.ChoixSortieGravite == "Annule") return;

  TEdition ed;
  if (!LitChoix(m, e, ed)) return;
  // Held until the function returns, over the fill and the write.
  TSablier sablier(m.Plateforme);
  if (!ed.Remplis()) return;
  // The file is always in the working folder, under the fixed name of its table row.
  const std::string chemin = m.RepertoireTravail + "/" + ed.Fichier;
  bool ecrit;
  if (ed.NoeudValeur) {
    ecrit = EcritFichierNoeudVal(m, m.CalculChemins.ValeursIndicateur, chemin);
  } else {
    TChoixDispositionArcVal choix;
    choix.ChoixSortieGravite = e.ChoixSortieGravite;
    choix.FichAVAttAbsGén = choix.FichAVAttRelGén = ed.Generees;
    ecrit = EcritFichierArcVal(m, choix, chemin);
  }
  if (!ecrit) return;
  // Recorded only after a successful write, then handed to the chosen output.
  m.CalculChemins.FichierResultat = chemin;
  EnvoieSortie(m, e.ChoixSortieGravite, chemin);
}
