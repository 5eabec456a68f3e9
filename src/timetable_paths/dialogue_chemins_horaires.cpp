/*
 * Runs the timetable shortest-path dialog, whose state lives in m.CheminsHoraires.Dialogue as maps
 * of enabled, shown and chosen controls; each handler edits those maps and then calls Actualise to
 * redraw. Changing the node, the reference time or the direction goes through
 * InitialiseBoîteCheminsMinimaux, which disables every indicator and output, so no earlier result
 * is offered for new inputs. "Calculer" reads the time, prepares and runs the forward or backward
 * search, and enables its direction's frame only on success. The map and file outputs first copy
 * the chosen indicator and the constraint flags into the model, then write the results.
 */
#include "timetable_paths/dialogue_chemins_horaires.h"

#include <cctype>
#include <optional>
#include <vector>

#include "display/chemins_horaires.h"
#include "display/disposition.h"
#include "display/redessin.h"
#include "model/heures.h"
#include "model/modele.h"
#include "paths/resultats_chemins.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/resultats_horaires.h"
#include "timetable_paths/sortie_chemins_horaires.h"

namespace {

// The indicator options of each frame, in the order the copy to the
// results dialog tests them.
const std::vector<const char*> kOptionsAPartir = {
    "ValTMDépartNoeudSélec",   "ValTTotalDépartNoeudSélec",        "ValSomTpsCorrespDépart", "ModesDuCheminDépart",
    "ValHArrDépartNoeudSélec", "ValHArrDépartNoeudSélecEnMinutes", "ValHDepDépartNoeudSélec"};
const std::vector<const char*> kOptionsVers = {
    "ValTMVersNoeudSélec",   "ValTTotalVersNoeudSélec", "ValSomTpsCorrespVers",          "ModesDuCheminVers",
    "ValHArrVersNoeudSélec", "ValHDepVersNoeudSélec",   "ValHDepVersNoeudSélecEnMinutes"};

// One choice per group: in "A partir" a value option goes with either the
// modes or the path.
const std::vector<std::vector<const char*>>& Groupes() {
  // The second group ties the modes option to the path option, so choosing one clears the other;
  // optCheminDe is alone in its group, so no other click clears it.
  static const std::vector<std::vector<const char*>> groupes = {
      {"ValTMDépartNoeudSélec", "ValTTotalDépartNoeudSélec", "ValSomTpsCorrespDépart", "ValHArrDépartNoeudSélec",
       "ValHArrDépartNoeudSélecEnMinutes", "ValHDepDépartNoeudSélec"},
      {"ModesDuCheminDépart", "optCheminVers"},
      kOptionsVers,
      {"optCheminDe"},
  };
  return groupes;
}

TFormCheminsHoraires& Dialogue(TModele& m) { return m.CheminsHoraires.Dialogue; }

void Actualise(TModele& m) { Appelle(Dialogue(m).Services.Actualise); }

// The reference time as typed: one to four digits. Anything else would be
// read as midnight or overflow the clock field, and the search would run
// at a time nobody asked for.
std::optional<int32_t> LitHeureReference(TModele& m, const std::string& texte) {
  // Both an empty text and a fifth digit fail here; "0830" passes and reaches the conversion as
  // the number 830.
  bool chiffres = !texte.empty() && texte.size() <= 4;
  for (char c : texte) chiffres = chiffres && std::isdigit(static_cast<unsigned char>(c));
  if (!chiffres) {
    m.Message = "L'heure de référence " + texte + " n'est pas une heure valide (HHMM)";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur de saisie");
    return std::nullopt;
  }
  // At most four digits, so the value read is at most 9999.
  return static_cast<int32_t>(ConvertitHhmmEnMinutes(std::stod(texte)));
}

void ActiveCadre(TFormCheminsHoraires& d, const char* cadre, const std::vector<const char*>& options,
                 const char* chemin, const char* liste) {
  // Only enables controls: every option stays unchosen, as the last reset left it.
  d.Actifs[cadre] = true;
  for (const char* o : options) d.Actifs[o] = true;
  d.Actifs[chemin] = true;
  d.Actifs[liste] = true;
}

}  // namespace

void ChargeCheminsHoraires(TModele& m) {
  TFormCheminsHoraires& d = Dialogue(m);
  // Both frames stay hidden until a direction is chosen.
  d.Visibles["cadAPartir"] = d.Visibles["cadVers"] = false;
  d.EtiquetteHeure = "Heure:";
  InitialiseBoîteCheminsMinimaux(m);
}

void RendLaCartoPossible(TModele& m) {
  TFormCheminsHoraires& d = Dialogue(m);
  for (const char* b : {"btnCarte", "btnFichier", "btnStatistiques"}) d.Actifs[b] = true;
  Actualise(m);
}

void RendLaCartoImpossible(TModele& m) {
  TFormCheminsHoraires& d = Dialogue(m);
  for (const char* b : {"btnCarte", "btnFichier", "btnStatistiques"}) d.Actifs[b] = false;
  Actualise(m);
}

void InitialiseBoîteCheminsMinimaux(TModele& m) {
  TFormCheminsHoraires& d = Dialogue(m);
  d.Actifs["cadAPartir"] = d.Actifs["cadVers"] = false;
  RendLaCartoImpossible(m);
  // Each indicator is both disabled and unchosen, so an output cannot use an option picked before
  // the reset.
  for (const auto* options : {&kOptionsAPartir, &kOptionsVers})
    for (const char* o : *options) {
      d.Actifs[o] = false;
      d.Options[o] = false;
    }
  for (const char* c : {"optCheminDe", "optCheminVers", "listeNoeudsOri", "listeNoeudsDest"}) d.Actifs[c] = false;
  d.Options["optCheminDe"] = d.Options["optCheminVers"] = false;
  d.Actifs["btnCalcul"] = (d.optAPartir || d.optVers) && d.ListeNoeuds >= 1;
  Actualise(m);
}

void VersOuAPartir(TModele& m) {
  TFormCheminsHoraires& d = Dialogue(m);
  // Cleared before the reset, since the direction the preparation used has changed.
  m.CheminsHoraires.EtoileConstruite = false;
  InitialiseBoîteCheminsMinimaux(m);
  // The frame of the chosen direction is shown but stays disabled until a calculation succeeds.
  d.Visibles["cadAPartir"] = d.optAPartir;
  d.Visibles["cadVers"] = !d.optAPartir;
  d.EtiquetteHeure = d.optAPartir ? "A partir de :" : "Arrivée avant :";
  Actualise(m);
}

void MetAJourBoîteZekForCM(TModele& m) {
  const TFormCheminsHoraires& d = Dialogue(m);
  // With no direction nothing is copied and both constraint flags keep their values.
  if (!d.optAPartir && !d.optVers) return;
  TEtatZekForCM& z = m.IndicateursChemins.ZekForCM;
  // The first chosen option in the frame's order wins: every value member of ZekForCM becomes true
  // for it and false for the rest; with none chosen ZekForCM is left unchanged.
  for (const char* o : d.optAPartir ? kOptionsAPartir : kOptionsVers) {
    if (!d.Choisie(o)) continue;
    for (const auto& [nom, membre] : OptionsValeur()) z.*membre = std::string(nom) == o;
    break;
  }
  // The flags follow the dialog's direction, so the output reads the constraint that was
  // calculated.
  m.AnalyseReseau.ContrainteArrivee = !d.optAPartir;
  m.AnalyseReseau.ContrainteDepart = d.optAPartir;
}

void CheminsHoraires_ListeNoeuds_Click(TModele& m, int32_t index) {
  // Any new node invalidates the shown results.
  Dialogue(m).ListeNoeuds = index;
  InitialiseBoîteCheminsMinimaux(m);
}

void CheminsHoraires_HRéférence_Change(TModele& m, const std::string& texte) {
  Dialogue(m).HRéférence = texte;
  InitialiseBoîteCheminsMinimaux(m);
}

void CheminsHoraires_optAPartir_Click(TModele& m) {
  // The two directions are exclusive; both handlers then rebuild the frames.
  Dialogue(m).optAPartir = true;
  Dialogue(m).optVers = false;
  VersOuAPartir(m);
}

void CheminsHoraires_optVers_Click(TModele& m) {
  Dialogue(m).optVers = true;
  Dialogue(m).optAPartir = false;
  VersOuAPartir(m);
}

void CheminsHoraires_Option_Click(TModele& m, const std::string& nom) {
  TFormCheminsHoraires& d = Dialogue(m);
  // A name found in a group becomes that group's only choice; for example, "ModesDuCheminDépart"
  // clears "optCheminVers" but keeps the chosen value option. A name in no group changes no
  // choice.
  for (const auto& groupe : Groupes()) {
    bool dansGroupe = false;
    for (const char* o : groupe) dansGroupe = dansGroupe || nom == o;
    if (dansGroupe)
      for (const char* o : groupe) d.Options[o] = nom == o;
  }
  // The outputs are enabled after any option click.
  RendLaCartoPossible(m);
}

void CheminsHoraires_listeNoeudsDest_Change(TModele& m, int32_t index) {
  Dialogue(m).listeNoeudsDest = index;
  RendLaCartoPossible(m);
}

void CheminsHoraires_listeNoeudsOri_Change(TModele& m, int32_t index) {
  Dialogue(m).listeNoeudsOri = index;
  // Unlike the destination list, this only redraws and leaves the outputs as they were.
  Actualise(m);
}

void CheminsHoraires_btnCalcul_Click(TModele& m) {
  TFormCheminsHoraires& d = Dialogue(m);
  // Held for the whole handler, early returns included.
  TSablier sablier(m.Plateforme);
  const int32_t noeud = d.ListeNoeuds;
  // Nodes run from 1 to NbNoeuds; a missing node or direction returns with no message.
  if (noeud < 1 || noeud > m.NbNoeuds || (!d.optAPartir && !d.optVers)) return;
  const std::optional<int32_t> heure = LitHeureReference(m, d.HRéférence);
  // A bad time has shown its message already and changes nothing.
  if (!heure) return;
  // The total travel time of the outputs counts from this time.
  m.HeureReference = *heure;
  const bool depuis = d.optAPartir;
  // The search runs only after a successful preparation, and the matrix is filled only after a
  // successful search.
  const bool prepare = depuis ? PrepareDijkstra(m) : PrepareDijkstraArrivee(m);
  const bool calcule = prepare && (depuis ? CheminsMinimauxHorairesDepuisNoeud(m, noeud, *heure)
                                          : CheminsMinimauxHorairesVersNoeud(m, noeud, *heure));
  // A refused search leaves emptied records and the labels of another
  // node: nothing may be offered over them.
  if (!calcule || !RemplitMatriceTempsMinimaux(m)) {
    InitialiseBoîteCheminsMinimaux(m);
    return;
  }
  d.Visibles["cadAPartir"] = depuis;
  d.Visibles["cadVers"] = !depuis;
  if (depuis)
    ActiveCadre(d, "cadAPartir", kOptionsAPartir, "optCheminVers", "listeNoeudsDest");
  else
    ActiveCadre(d, "cadVers", kOptionsVers, "optCheminDe", "listeNoeudsOri");
  // Both frames are enabled, though only one is shown.
  d.Actifs["cadAPartir"] = d.Actifs["cadVers"] = true;
  Actualise(m);
}

void CheminsHoraires_btnCarte_Click(TModele& m) {
  {
    TSablier sablier(m.Plateforme);
    m.FormCM.ChoixSortieChemins = "Carte";
    MetAJourBoîteZekForCM(m);
    EcritResultatsCheminsHoraires(m);
  }
  // Each image is refreshed only if it exists.
  if (m.Affichage.ImaVec) m.Affichage.ImaVec->Rafraichit();
  if (m.Affichage.Ima) m.Affichage.Ima->Rafraichit();
}

void CheminsHoraires_btnFichier_Click(TModele& m) {
  m.FormCM.ChoixSortieChemins = "Fichier";
  MetAJourBoîteZekForCM(m);
  EcritResultatsCheminsHoraires(m);
}

void CheminsHoraires_btnStatistiques_Click(TModele& m) { Appelle(m.Valeurs.AfficheStatistiques, m); }

void CheminsHoraires_btnRedessine_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  RedessineCarte(m);
}

void CheminsHoraires_btnEfface_Click(TModele& m) { EffaceImages(m); }

void CheminsHoraires_btnOptions_Click(TModele& m) {
  // Sets the tab index to 6 before the options command runs.
  m.Options.Onglet = 6;
  m.Commandes.Execute("frmOptions");
}

void CheminsHoraires_Command1_Click(TModele& m) {
  // Both kinds of node picking end with the dialog hidden.
  m.Souris.SelectionNoeudsHoraires = false;
  m.Souris.SelectionNoeudsCM = false;
  Appelle(Dialogue(m).Services.Masque);
}

void SelectionneNoeudHoraire(TModele& m, int32_t noeud) {
  TFormCheminsHoraires& d = Dialogue(m);
  // A click counts only while this dialog picks nodes and the node is in range.
  if (!m.Souris.SelectionNoeudsHoraires || noeud < 1 || noeud > m.NbNoeuds) return;
  const bool chemin = d.Choisie("optCheminVers") || d.Choisie("optCheminDe");
  // With a path option chosen and "Carte" enabled the node becomes the path's second node;
  // otherwise it becomes the selected node, which resets the box.
  if (chemin && d.Actif("btnCarte")) {
    if (d.Choisie("optCheminVers"))
      CheminsHoraires_listeNoeudsDest_Change(m, noeud);
    else
      CheminsHoraires_listeNoeudsOri_Change(m, noeud);
  } else {
    CheminsHoraires_ListeNoeuds_Click(m, noeud);
  }
  Appelle(d.Services.Montre);
}

void menCMHoraires_Click(TModele& m) {
  m.Commandes.ExecuteBouton(99);
  // Clicks on the drawing then go to this dialog's picking and not to the other node selection.
  m.Souris.SelectionNoeudsCM = false;
  m.Souris.SelectionNoeudsHoraires = true;
  Appelle(Dialogue(m).Services.Montre);
}

void InstalleCommandesCheminsHoraires(TModele& m) {
  m.Commandes.Definit("menCMHoraires", [&m] { menCMHoraires_Click(m); });
  m.FormCM.Services.AfficheEtiquettesHoraires = [](TModele& mo, int32_t noeud, const std::string& sens) {
    AfficheEtiquettesHoraires(mo, noeud, sens);
  };
  // The dialog gets its opening state as the commands are installed.
  ChargeCheminsHoraires(m);
}
