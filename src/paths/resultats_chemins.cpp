/*
 * Drives the minimal-path results dialog. Option groups and the frames each option shows or hides
 * are kept in the form's maps, and each click updates them. Both buttons check the typed
 * parameters, store them in IndicateursChemins and then run TSortieResultats. Its Calcule picks
 * one output from the chosen options and writes a file in the working directory under an
 * hourglass. Once the form is shown again, its Sortie opens that file as text or loads it on the
 * map.
 */
#include "paths/resultats_chemins.h"

#include <optional>
#include <utility>
#include <vector>

#include "display/disposition.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/fichiers_graphe.h"
#include "model/modele.h"
#include "paths/comptes_chemins.h"
#include "paths/indicateurs_chemins.h"
#include "paths/indicateurs_communs.h"
#include "paths/localisation.h"
#include "paths/potentiels.h"
#include "paths/recuperation.h"
#include "paths/valeurs_noeud.h"
#include "platform/texte.h"
#include "thematic/ouverture_valeurs.h"
#include "thematic/ronds.h"

namespace {

using TGroupe = std::vector<const char*>;

// Option groups: choosing one option clears the others of its group.
// EfficacitéEq is alone in its group, so once chosen it stays chosen.
const std::vector<TGroupe>& Groupes() {
  // Built once, on the first call. ClicOptionCM uses it to make options exclusive within a group,
  // and MontreCadresDesOptionsCM walks it in this order.
  static const std::vector<TGroupe> groupes = {
      {"MatriceChem", "EditMatPreced", "Précarto", "Consult", "Loceq"},
      {"Arc", "ArcVal", "NoeudVal", "EquitéEq"},
      {"EfficacitéEq"},
      {"DescriptionChemins"},
      {"Uni_polaire", "MultipolaireNbRelations"},
      {"Unipolaire", "Multipolaire"},
      {"SVME", "SVMA", "SVE", "Centralité_E", "Centralité_A", "CentralitéEuclid", "NbConnex", "Equité_E", "Equité_A",
       "QtéAccess", "PotentielExpon", "PotentielPuiss"},
  };
  return groupes;
}


struct TEffetClic {
  const char* clic;
  std::vector<const char*> montres, masques;
};

// What each option click shows and hides; nothing else changes.
const std::vector<TEffetClic>& EffetsClics() {
  // An option with no entry here, such as EquitéEq, MultipolaireNbRelations, QtéAccess or the
  // potentials, leaves every frame as it was, so Pond keeps whatever the last listed click gave
  // it.
  static const std::vector<TEffetClic> effets = {
      {"MatriceChem", {}, {"TypeFormatPrécarto"}},
      {"EditMatPreced", {}, {"TypeFormatPrécarto"}},
      {"Consult", {}, {"TypeFormatPrécarto"}},
      {"Précarto",
       {"TypeFormatPrécarto", "Arc", "ArcVal", "NoeudVal"},
       {"NbEq", "EntréeNbEq", "EquitéEq", "EfficacitéEq", "cadreTypeNoeudValeur"}},
      {"Loceq",
       {"TypeFormatPrécarto", "EntréeNbEq", "NbEq", "EquitéEq", "EfficacitéEq"},
       {"Arc", "ArcVal", "NoeudVal", "cadreTypeNoeudValeur"}},
      {"Arc", {"cadreTypeArc"}, {"cadreTypeArcValeur", "cadreTypeNoeudValeur"}},
      {"ArcVal", {"cadreTypeArcValeur"}, {"cadreTypeNoeudValeur", "cadreTypeArc"}},
      {"NoeudVal", {"cadreTypeNoeudValeur"}, {"cadreTypeArcValeur", "cadreTypeArc"}},
      {"DescriptionChemins", {"ListeNoeudsFormatArc1", "ListeNoeudsFormatArc2", "De", "à"}, {}},
      {"Uni_polaire", {"ListeNoeudsFormatArcVal"}, {}},
      {"Unipolaire", {"ListeNoeudsFormatNoeudVal", "ValeurDuNoeudVal"}, {"IndicsCheminsMultipolaires"}},
      {"Multipolaire", {"IndicsCheminsMultipolaires"}, {"ListeNoeudsFormatNoeudVal", "ValeurDuNoeudVal"}},
      {"SVE", {"Pond"}, {}},
      {"SVMA", {"Pond"}, {}},
      {"SVME", {"Pond"}, {}},
      {"NbConnex", {}, {"Pond"}},
      {"Centralité_A", {}, {"Pond"}},
      {"Centralité_E", {}, {"Pond"}},
      {"CentralitéEuclid", {}, {"Pond"}},
  };
  return effets;
}

// Every matching entry is applied, shown frames first and hidden ones after, so a frame listed in
// both would end hidden. Each name written here becomes a key of Visibles.
void AppliqueEffetClic(TFormCM& f, const std::string& nom) {
  for (const TEffetClic& e : EffetsClics()) {
    if (nom != e.clic) continue;
    for (const char* c : e.montres) f.Visibles[c] = true;
    for (const char* c : e.masques) f.Visibles[c] = false;
  }
}

// Any name not listed stays absent from Visibles, and Visible reads an absent name as shown.
void MasqueCadresAuDemarrage(TFormCM& f) {
  f.Visibles.clear();
  for (const char* nom : {"TypeFormatPrécarto", "cadreTypeArcValeur", "cadreTypeArc", "cadreTypeNoeudValeur",
                          "ListeNoeudsFormatArc1", "ListeNoeudsFormatArc2", "ListeNoeudsFormatArcVal",
                          "ListeNoeudsFormatNoeudVal", "De", "à", "ValeurDuNoeudVal", "IndicsCheminsMultipolaires",
                          "Pond"})
    f.Visibles[nom] = false;
}

const char* const kPasDeCalcul =
    "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
    "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).";

// The titre defaults to the dialog's own title; entry errors pass "Erreur de saisie".
void Avertit(TModele& m, const std::string& texte, const std::string& titre = "Fichiers Chemins Minimaux") {
  m.Message = texte;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, titre);
}

// A number typed in the dialog: its leading number, "." as the decimal
// point, rounded half to even into 16 bits; outside that range the entry is
// refused.
std::optional<int16_t> LitEntier16(TModele& m, const std::string& texte, const std::string& quoi) {
  try {
    return CInt(Val(texte));
  } catch (const ErreurDepassement&) {
    Avertit(m, quoi + " doit être compris entre -32768 et 32767", "Erreur de saisie");
    return std::nullopt;
  }
}

// False at once for an empty graph, and also when the matrix is smaller than the graph or does not
// cover it.
bool CheMinCalcule(const TModele& m) {
  return m.NbNoeuds > 0 && static_cast<int32_t>(m.Chemins.CheMin.N()) >= m.NbNoeuds && CheMinCouvreLeGraphe(m);
}

// One run of the procedure behind the two buttons.
class TSortieResultats {
 public:
  explicit TSortieResultats(TModele& m) : m_(m), f_(m.FormCM) {}

  // Consult is handled first and needs no computed path matrix. The other formats pass the format
  // check, then the CheMin check, and one branch runs, tried in the order EditMatPreced,
  // MatriceChem, Loceq, then Précarto as the remaining case.
  void Calcule() {
    if (f_.Choisie("Consult")) {
      Ecrit("nCMin000.dat", [&](const std::string& c) {
        // An empty service gives the warning and no file, so Sortie later has nothing to open.
        if (!f_.Services.EcritFichierCheminsParPaire) {
          Avertit(m_, "La liste des chemins par paire vient des chemins minimaux horaires, qui n'ont pas été calculés.");
          return false;
        }
        return f_.Services.EcritFichierCheminsParPaire(m_, c);
      });
      return;
    }
    if (!f_.Choisie("EditMatPreced") && !f_.Choisie("MatriceChem") && !f_.Choisie("Loceq") &&
        !f_.Choisie("Précarto")) {
      Manque("Choisissez le format du résultat.");
      return;
    }
    if (!CheMinCalcule(m_)) {
      Avertit(m_, kPasDeCalcul);
      return;
    }
    if (f_.Choisie("EditMatPreced")) {
      // MatPrec is completed first when the last run left it incomplete; a refusal has already
      // warned the user, so no file is written.
      if (AssureTracesCheminsMinimaux(m_))
        Ecrit("MatPrec0.dat", [&](const std::string& c) { return EcritFichierMatricePredecesseurs(m_, c); });
    } else if (f_.Choisie("MatriceChem")) {
      Ecrit("MatChem0.dat", [&](const std::string& c) {
        TMatriceResultat r;
        r.Genre = TGenreMatrice::Chemins;
        // Cell (i, j) of the written matrix is the CheMin value of that pair, widened to double.
        r.Valeur2 = [this](int32_t i, int32_t j) { return static_cast<double>(m_.Chemins.CheMin(i, j).Valeur); };
        return EcritFichierMatrice(m_, r, c);
      });
    } else if (f_.Choisie("Loceq")) {
      Localisation();
    } else {
      Precarto();
    }
  }

  // Runs after the form is shown again. With either ModesDuChemin option set, only the timetable
  // labels can appear, and only for Carte. Any file written by this run is then left unopened.
  void Sortie() {
    const TEtatZekForCM& v = m_.IndicateursChemins.ZekForCM;
    const bool modes = v.ModesDuCheminDépart || v.ModesDuCheminVers;
    const std::string& choix = f_.ChoixSortieChemins;
    if (modes) {
      if (choix == "Carte" && f_.Services.AfficheEtiquettesHoraires)
        f_.Services.AfficheEtiquettesHoraires(m_, f_.Noeud("ListeNoeudsFormatNoeudVal"),
                                              v.ModesDuCheminDépart ? "De" : "Vers");
      return;
    }
    // Only a file written by this run is shown: an older one would pass
    // for the result of the choice just made.
    if (!ecrit_) return;
    // Fichier opens the recorded file, whatever its kind. Carte loads only node-value files, so
    // after arc files, matrices or a multi-facility location it does nothing.
    if (choix == "Fichier") {
      OuvreEditeurTexte(m_, m_.CalculChemins.FichierResultat);
    } else if (choix == "Carte" && valeursNoeuds_) {
      OuvreFichierNoeudValeur(m_, m_.CalculChemins.FichierResultat);
      EffaceImages(m_);
      AfficheValeur1(m_);
    }
  }

 private:
  // The path is recorded and ecrit_ is set only when the writer returns true. A failed write keeps
  // the previous FichierResultat and marks nothing written.
  template <class F>
  void Ecrit(const std::string& nom, F&& ecrire) {
    const std::string chemin = m_.RepertoireTravail + "/" + nom;
    if (!ecrire(chemin)) return;
    m_.CalculChemins.FichierResultat = chemin;
    ecrit_ = true;
  }

  // A node indicator: computed, then written as a node-value file. An
  // indicator that fails without saying why is reported here.
  template <class F>
  void EcritValeursNoeuds(const std::string& nom, F&& calcule) {
    // Cleared so that a message set by the indicator can be told apart from a silent failure,
    // which alone gets the generic warning.
    m_.Message.clear();
    if (!calcule()) {
      if (m_.Message.empty()) Avertit(m_, "Le résultat n'a pas pu être calculé : aucun fichier n'est écrit.");
      return;
    }
    Ecrit(nom, [&](const std::string& c) {
      return EcritFichierNoeudVal(m_, m_.CalculChemins.ValeursIndicateur, c);
    });
    // ecrit_ starts false and Calcule reaches at most one such write, so here it reflects this
    // write alone.
    if (ecrit_) valeursNoeuds_ = true;
  }

  void Manque(const std::string& texte) { Avertit(m_, "Rien n'a été calculé. " + texte); }

  // Zero, the value for no node, covers an absent list as well as a number outside 1..NbNoeuds.
  int32_t NoeudChoisi(const char* liste) {
    const int32_t n = f_.Noeud(liste);
    return n >= 1 && n <= m_.NbNoeuds ? n : 0;
  }

  void Localisation() {
    const bool efficacite = f_.Choisie("EfficacitéEq");
    const bool equite = f_.Choisie("EquitéEq");
    if (!efficacite && !equite) {
      Manque("Choisissez le critère de localisation : équité ou efficacité.");
      return;
    }
    const int32_t nb = m_.IndicateursChemins.NbEquipements;
    // Efficiency first: with both criteria the equity file is the last result.
    for (auto [choisi, critere] : {std::pair{efficacite, TCritereLocalisation::Efficacite},
                                   std::pair{equite, TCritereLocalisation::Equite}}) {
      if (!choisi) continue;
      const std::optional<std::string> chemin = EcritLocalisationEquipements(m_, critere, nb);
      // A criterion that yields no file is skipped; the other criterion still gets its turn.
      if (!chemin) continue;
      m_.CalculChemins.FichierResultat = *chemin;
      ecrit_ = true;
      // Only a single facility marks the result as node values that the map can load.
      if (nb == 1) valeursNoeuds_ = true;
    }
  }

  void Precarto() {
    if (f_.Choisie("Arc")) {
      if (!f_.Choisie("DescriptionChemins")) return Manque("Choisissez le type d'arc : Description des Chemins.");
      const int32_t de = NoeudChoisi("ListeNoeudsFormatArc1");
      const int32_t vers = NoeudChoisi("ListeNoeudsFormatArc2");
      if (de == 0 || vers == 0) return Manque("Choisissez le noeud de départ et le noeud d'arrivée du chemin.");
      // Checked after the node choice, so a missing node warns without running the recovery.
      if (!AssureTracesCheminsMinimaux(m_)) return;
      int32_t nombre = 0;
      ExtraitCheminMinimal(m_, de, vers, nombre);
      // nombre is the step count set by ExtraitCheminMinimal. Zero covers a pair with no path, two
      // nodes with the same code, or a node with no predecessor at the destination.
      if (nombre <= 0) return Avertit(m_, "Aucun chemin ne relie ces deux noeuds : aucun fichier n'est écrit.");
      Ecrit("Descrip0.dat", [&](const std::string& c) { return EcritFichierArcsIntegres(m_, c, true, nombre); });
      // The arc file written here is also kept on the form under its own name.
      if (ecrit_) f_.FichierArcsEcrit = m_.CalculChemins.FichierResultat;
    } else if (f_.Choisie("ArcVal")) {
      TChoixDispositionArcVal choix;
      if (f_.Choisie("Uni_polaire")) {
        const int32_t s = NoeudChoisi("ListeNoeudsFormatArcVal");
        if (s == 0) return Manque("Choisissez le noeud dans la liste.");
        if (!AssureTracesCheminsMinimaux(m_)) return;
        // A failed count is reported as the paths not being computed.
        if (!CompteCheminsParArcDepuisNoeud(m_, s)) return Avertit(m_, kPasDeCalcul);
        choix.Uni_polaire = true;
        Ecrit("ATM000.dat", [&](const std::string& c) { return EcritFichierArcVal(m_, choix, c); });
      } else if (f_.Choisie("MultipolaireNbRelations")) {
        if (!AssureTracesCheminsMinimaux(m_)) return;
        if (!CompteCheminsParArc(m_)) return Avertit(m_, kPasDeCalcul);
        choix.MultipolaireNbRelations = true;
        Ecrit("ARelatio.dat", [&](const std::string& c) { return EcritFichierArcVal(m_, choix, c); });
      } else {
        Manque("Choisissez le type d'arc-valeur : Uni-polaire ou Multipolaire.");
      }
    } else if (f_.Choisie("NoeudVal")) {
      if (f_.Choisie("Unipolaire")) {
        const int32_t s = NoeudChoisi("ListeNoeudsFormatNoeudVal");
        if (s == 0) return Manque("Choisissez le noeud dans la liste ou sur le dessin.");
        EcritValeursNoeuds("NTM000.dat", [&] { return CalculeValeursNoeudsUnipolaires(m_, s); });
      } else if (f_.Choisie("Multipolaire")) {
        Multipolaire();
      } else {
        Manque("Choisissez le type de noeud-valeur : Unipolaire ou Multipolaire.");
      }
    } else {
      Manque("Choisissez le format : Arc, Arc - Valeur ou Noeud - Valeur.");
    }
  }

  // When several indicators are set, table order decides which one runs. Clicks keep them
  // exclusive through their group, and only the first chosen one is written.
  void Multipolaire() {
    struct TIndicateur {
      const char* option;
      const char* fichier;
      bool (*calcule)(TModele&);
      bool traces;  // walks the minimal paths
    };
    static const TIndicateur indicateurs[] = {
        {"SVMA", "NSVMA000.dat", CalculeSommeCheminsArrivee, false},
        {"SVME", "NSVME000.dat", CalculeSommeCheminsDepart, false},
        {"SVE", "NSVE000.dat", CalculeSommeDistancesEuclidiennes, false},
        {"NbConnex", "NConnex.dat", CalculeNombreConnexions, true},
        {"Centralité_A", "NCA000.dat", CalculeCentraliteArrivee, false},
        {"Centralité_E", "NCE000.dat", CalculeCentraliteDepart, false},
        {"CentralitéEuclid", "NCEuc000.dat", CalculeCentraliteEuclidienne, false},
        {"Equité_E", "NEqE000.dat", CalculeEquiteDepart, false},
        {"Equité_A", "NEqA000.dat", CalculeEquiteArrivee, false},
        {"QtéAccess", "QAccess000.dat", CalculeQuantiteAccessible, false},
        {"PotentielExpon", "PotentielE000.dat", CalculePotentielExponentiel, false},
        {"PotentielPuiss", "PotentielP000.dat", CalculePotentielPuissance, false},
    };
    for (const TIndicateur& i : indicateurs) {
      if (!f_.Choisie(i.option)) continue;
      // A refused recovery has already warned the user, so the run ends without the "choose an
      // indicator" notice.
      if (i.traces && !AssureTracesCheminsMinimaux(m_)) return;
      EcritValeursNoeuds(i.fichier, [&] { return i.calcule(m_); });
      return;
    }
    Manque("Choisissez un indicateur multipolaire.");
  }

  TModele& m_;
  TFormCM& f_;
  bool ecrit_ = false;
  bool valeursNoeuds_ = false;
};

void Actualise(TModele& m) { Appelle(m.FormCM.Services.Actualise); }

// ChoixSortieChemins is set before any check. The entries are then checked in order, and the first
// refusal stops the run while keeping the values already stored. The threshold and facility count
// are parsed even when unused, so an out-of-range entry blocks every output.
void ValideEtEcrit(TModele& m, const char* choix) {
  TFormCM& f = m.FormCM;
  TIndicateursChemins& ind = m.IndicateursChemins;
  f.ChoixSortieChemins = choix;
  const std::optional<int16_t> seuil = LitEntier16(m, f.EntréeNbMin, "Le nombre de minutes");
  if (!seuil) return;
  ind.SeuilQuantiteAccessible = *seuil;
  const std::optional<double> alpha = ValSaisie(f.ValeurDeAlphaExpon, false);
  if (!alpha) {
    Avertit(m, "La valeur du paramètre alpha doit être un nombre", "Erreur de saisie");
    return;
  }
  ind.AlphaPotentiel = *alpha;
  // Alpha 0 is refused only for the exponential potential, where exp(0) = 1 would weight every
  // node fully.
  if (f.Choisie("PotentielExpon") && ind.AlphaPotentiel == 0) {
    Avertit(m, "Vous devez entrer la valeur du paramètre alpha", "Erreur de saisie");
    return;
  }
  const std::optional<int16_t> nb = LitEntier16(m, f.EntréeNbEq, "Le nombre d'équipements");
  if (!nb) return;
  ind.NbEquipements = *nb;
  if (f.Choisie("Loceq") && ind.NbEquipements == 0) {
    Avertit(m, "Vous devez entrer le nombre d'équipements à localiser", "Erreur de saisie");
    return;
  }
  EcritResultatsCheminsMinimaux(m);
}

}  // namespace

// The options of the frame ValeurDuNoeudVal, held where the values from or
// to one node read them.
const std::vector<std::pair<const char*, bool TEtatZekForCM::*>>& OptionsValeur() {
  // The value options from or to one node act as a single radio set across the two frames;
  // ClicOptionCM clears all fourteen members before setting the one clicked.
  static const std::vector<std::pair<const char*, bool TEtatZekForCM::*>> options = {
      {"ValTMDépartNoeudSélec", &TEtatZekForCM::ValTMDépartNoeudSélec},
      {"ValTTotalDépartNoeudSélec", &TEtatZekForCM::ValTTotalDépartNoeudSélec},
      {"ValHArrDépartNoeudSélec", &TEtatZekForCM::ValHArrDépartNoeudSélec},
      {"ValHArrDépartNoeudSélecEnMinutes", &TEtatZekForCM::ValHArrDépartNoeudSélecEnMinutes},
      {"ValHDepDépartNoeudSélec", &TEtatZekForCM::ValHDepDépartNoeudSélec},
      {"ValSomTpsCorrespDépart", &TEtatZekForCM::ValSomTpsCorrespDépart},
      {"ModesDuCheminDépart", &TEtatZekForCM::ModesDuCheminDépart},
      {"ValTMVersNoeudSélec", &TEtatZekForCM::ValTMVersNoeudSélec},
      {"ValTTotalVersNoeudSélec", &TEtatZekForCM::ValTTotalVersNoeudSélec},
      {"ValHArrVersNoeudSélec", &TEtatZekForCM::ValHArrVersNoeudSélec},
      {"ValHDepVersNoeudSélec", &TEtatZekForCM::ValHDepVersNoeudSélec},
      {"ValHDepVersNoeudSélecEnMinutes", &TEtatZekForCM::ValHDepVersNoeudSélecEnMinutes},
      {"ValSomTpsCorrespVers", &TEtatZekForCM::ValSomTpsCorrespVers},
      {"ModesDuCheminVers", &TEtatZekForCM::ModesDuCheminVers},
  };
  return options;
}

bool TFormCM::Choisie(const std::string& nom) const {
  auto it = Options.find(nom);
  return it != Options.end() && it->second;
}

// A name never entered counts as shown, so Visibles only needs entries for frames that can be
// hidden.
bool TFormCM::Visible(const std::string& nom) const {
  auto it = Visibles.find(nom);
  return it == Visibles.end() || it->second;
}

int32_t TFormCM::Noeud(const std::string& liste) const {
  auto it = Listes.find(liste);
  return it == Listes.end() ? 0 : it->second;
}

// Précarto is the default format, every other option is unset, and every value option is reset.
void InitialiseFormCM(TModele& m) {
  TFormCM& f = m.FormCM;
  f.Options.clear();
  f.Options["Précarto"] = true;
  m.IndicateursChemins.ZekForCM = TEtatZekForCM{};
  MasqueCadresAuDemarrage(f);
  Actualise(m);
}

void MontreCadresDesOptionsCM(TModele& m) {
  TFormCM& f = m.FormCM;
  MasqueCadresAuDemarrage(f);
  // The groups from the outermost frame inwards: an option chosen in a
  // frame its outer choice hides governs nothing.
  for (const TGroupe& g : Groupes())
    for (const char* o : g)
      if (f.Choisie(o) && f.Visible(o)) AppliqueEffetClic(f, o);
  Actualise(m);
}

// A name found in a group becomes true and its siblings false. A name in no group changes no
// option but may still change visibility below.
void ClicOptionCM(TModele& m, const std::string& nom) {
  TFormCM& f = m.FormCM;
  for (const TGroupe& g : Groupes()) {
    bool dansGroupe = false;
    for (const char* o : g) dansGroupe = dansGroupe || nom == o;
    if (!dansGroupe) continue;
    for (const char* o : g) f.Options[o] = nom == o;
  }
  TEtatZekForCM& v = m.IndicateursChemins.ZekForCM;
  for (const auto& [option, membre] : OptionsValeur()) {
    if (nom != option) continue;
    // Clearing all before setting one leaves only the clicked option true among the fourteen.
    for (const auto& [autre, membreAutre] : OptionsValeur()) v.*membreAutre = false;
    v.*membre = true;
  }
  AppliqueEffetClic(f, nom);
  // The question is asked at every click on EfficacitéEq, even when it is already chosen, and the
  // answer overwrites the weighting.
  if (nom == "EfficacitéEq") {
    const TReponse r = m.Plateforme.MsgBox(
        "Voulez-vous multiplier les distances par le nombre d'individus susceptibles de se déplacer (poids du "
        "noeud d'origine) ?",
        TBoutons::OuiNon, TIcone::Question, "LocEq");
    m.IndicateursChemins.PonderationParPopulation = r == TReponse::Oui;
  }
  Actualise(m);
}

// The braces end the hourglass's scope before the form is shown again and the result is opened.
void EcritResultatsCheminsMinimaux(TModele& m) {
  TSortieResultats sortie(m);
  {
    TSablier sablier(m.Plateforme);
    sortie.Calcule();
  }
  Appelle(m.FormCM.Services.Montre);
  sortie.Sortie();
}

void ZekForCM_Ok_Click(TModele& m) { ValideEtEcrit(m, "Fichier"); }
void ZekForCM_Carte_Click(TModele& m) { ValideEtEcrit(m, "Carte"); }

// Marks the run as cancelled and stops node clicks from feeding this dialog.
void ZekForCM_Annuler_Click(TModele& m) {
  m.FormCM.ChoixSortieChemins = "Annule";
  m.Souris.SelectionNoeudsCM = false;
  Appelle(m.FormCM.Services.Masque);
}

// Accepts a node only while this dialog has the node selection, from the menu command until
// Annuler. The node becomes the unipolar node-value choice.
void SelectionneNoeudCM(TModele& m, int32_t noeud) {
  if (!m.Souris.SelectionNoeudsCM || noeud < 1 || noeud > m.NbNoeuds) return;
  m.FormCM.Listes["ListeNoeudsFormatNoeudVal"] = noeud;
  Actualise(m);
  Appelle(m.FormCM.Services.Montre);
}

// Gives mouse node selection to this dialog and takes it from the timetable one, then rebuilds the
// frames from the options kept since the last use.
void menVisuMatChMin_Click(TModele& m) {
  m.Commandes.ExecuteBouton(99);
  m.Souris.SelectionNoeudsCM = true;
  m.Souris.SelectionNoeudsHoraires = false;
  MontreCadresDesOptionsCM(m);
  Appelle(m.FormCM.Services.Montre);
}

void InstalleCommandesResultatsChemins(TModele& m) {
  // The command captures m by reference, so the model must outlive the command table.
  m.Commandes.Definit("menVisuMatChMin", [&m] { menVisuMatChMin_Click(m); });
}
