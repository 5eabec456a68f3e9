/*
 * Resets the network-analysis state at start-up. InitialiseAnalyseReseau points the graph-file
 * dialog folders at the user's folder and the zoom-level folders under its "data" subfolder, puts
 * the timetable and results-dialog flags back to their defaults, and ends with
 * DesactiveMenusAnalyse, which disables the analysis menus.
 */
#include "model/analyse_reseau.h"

#include "model/demarrage.h"
#include "model/modele.h"

namespace {

// Disabled until a graph is loaded; the load enables the graph menus again.
const char* const kMenusSansGraphe[] = {
    "menReseaux",     "menTestValiditéFichiers", "menChangerValuation", "menTempsDébit",  "menConnexionsNodales",
    "menEditNoeuds",  "menEditArcs",             "menZooms",            "menNodalité",    "menNodal",
    "menNodalInv",    "menMultinodal",           "menMultinodalInv",    "menLiens",       "menVisuMatArcsMin",
};
const char* const kMenusSansChemins[] = {
    "menIndicateursN", "menIndicateursG", "menChemins",      "menGravit",     "menDistance",
    "menAffectation",  "OLEExcel",        "menPrintConfig",  "menRécupTracés", "menVisuMatChMin",
    "menConnexions",   "mencongglob",     "menCongLoc",
};

}  // namespace

// Each level folder is d joined with a fixed sub-path; d = "/u/data" gives "/u/data/arcs/niv.n-2".
void FixeRepertoiresNiveaux(TAnalyseReseau& a, const std::string& d) {
  a.RepertoireVillesNivN1 = d + "/vil/niv.n-1";
  a.RepertoireNoeudsNivN1 = d + "/noeuds/niv.n-1";
  a.RepertoireODNivN1 = d + "/od/niv.n-1";
  a.RepertoireArcsNivN1 = d + "/arcs/niv.n-1";
  a.RepertoireVillesNivN2 = d + "/vil/niv.n-2";
  a.RepertoireNoeudsNivN2 = d + "/noeuds/niv.n-2";
  a.RepertoireODNivN2 = d + "/od/niv.n-2";
  a.RepertoireArcsNivN2 = d + "/arcs/niv.n-2";
}

void InitialiseAnalyseReseau(TModele& m) {
  TAnalyseReseau& a = m.AnalyseReseau;
  // The graph-file dialogs start on the first hard disk, here the user's
  // folder; the data-directory check moves the node and arc ones into the
  // data directory once it is known.
  const std::string& disque = m.Environnement.DossierUtilisateur;
  // The chained assignment gives all four dialogs the same start folder.
  a.RepertoireNoeuds93 = m.RepertoireNoeuds = a.RepertoireArcs93 = m.RepertoireArcs = disque;
  FixeRepertoiresNiveaux(a, disque + "/data");
  a.LargeurChamp = 20;
  a.NiveauGraphe = 1;
  a.NbZoomsMultinodaux = 0;
  a.AvecMissions = "NON";
  a.AvecJoursEtHeures = "NON";
  a.TypeHoraires = "Base";
  a.ChoixCheminsValide = false;
  a.AnnulationOptions = false;
  a.ContrainteDepart = false;
  a.ContrainteArrivee = false;
  a.TempsMinimauxSurIntervalle = false;
  m.GrapheOriente = false;
  m.Congestion = false;
  m.ArcUrbainRencontre = false;
  m.AdaptationPL = false;
  // The menus come last, so a reset always leaves the program in its no-graph menu state.
  DesactiveMenusAnalyse(m);
}

void DesactiveMenusAnalyse(TModele& m) {
  for (const char* nom : kMenusSansGraphe) m.Menus.Active(nom, false);
  // This is the one analysis command left enabled without a graph; neither list names it, so its
  // place between the loops does not matter.
  m.Menus.Active("menCalculCircuite", true);
  for (const char* nom : kMenusSansChemins) m.Menus.Active(nom, false);

  // The service may be unset, so the frames are hidden only when it is installed.
  if (m.Demarrage.Services.MasqueCadresResultats) m.Demarrage.Services.MasqueCadresResultats();
}
